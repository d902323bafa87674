#pragma once

#include <string>

#include "content/preference/ParseUtility.h"
#include "data/csv/CSVDictionary.h"
#include "data/tables/rows/KeyValueInfoCSVData.h"
#include "framework/extensions/TextExtensions.h"

/// The switches that the content server can change without a new version of the game.
namespace Vorn::PreferenceDataUtility {

/// Empty until it is downloaded.
CSVDictionary<std::string, PreferenceCSVData>& PreferenceData();
inline bool ValidState() { return !PreferenceData().empty(); }

/// T's default for a missing key. Throws DataError for a value that is no T.
template <class T>
T GetValue(const std::string& key) {
    const PreferenceCSVData* row = PreferenceData().Find(key);
    if (!row) return T{};
    if constexpr (std::same_as<T, std::string>) {
        return TextExtensions::WithLineBreaks(row->Value);
    } else {
        return ParseUtility::GetValue<T>(row->Value);
    }
}

/// The maintenance switch, and its notice in Korean or else English.
bool IsInspect();
std::string InspectTitle();
std::string InspectMessage();

/// The app is older than the server allows. Dotted numbers compare as numbers, anything else as text.
bool IsUnderVersion();
/// This version of the app is to use the test servers.
bool IsTestEnverment();
std::string MarketUrl();

}  // namespace Vorn::PreferenceDataUtility
