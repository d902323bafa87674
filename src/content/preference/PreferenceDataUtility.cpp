/*
 * Answers questions about maintenance, versions and the store link from the preference table,
 * together with the device and the chosen language. Each answer is looked up anew through
 * GetValue, so it follows the table when that changes, and a missing key gives false or empty
 * text.
 */
#include "content/preference/PreferenceDataUtility.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/OptionDataManager.h"
#include "platform/Device.h"

namespace Vorn::PreferenceDataUtility {
namespace {

std::string InLanguage(const std::string& key) {
    const bool korean = OptionDataManager::Instance().LanguageType() == LanguageType::Korean;
    return GetValue<std::string>(key + (korean ? "_KOREAN" : "_ENGLISH"));
}

/// Without the zeros at the end, so that 1.2 equals 1.2.0. Nothing for a version that is not dotted numbers.
std::optional<std::vector<std::uint64_t>> NumbersOf(std::string_view version) {
    std::vector<std::uint64_t> numbers;
    for (const std::string_view text : TextExtensions::Split(version, '.')) {
        const auto number = ParsingExtensions::TryParse<std::uint64_t>(text);
        // One part that is no number rejects the whole version.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

CSVDictionary<std::string, PreferenceCSVData>& PreferenceData() {
    // Runtime::Get goes by type, so a local struct keeps this table apart from other dictionaries
    // of the same type.
    struct Table {
        CSVDictionary<std::string, PreferenceCSVData> rows;
    };
    return Runtime::Get<Table>().rows;
}

bool IsInspect() { return GetValue<bool>("INSPECT"); }
std::string InspectTitle() { return InLanguage("INSPECT_TITLE"); }
std::string InspectMessage() { return InLanguage("INSPECT_MESSAGE"); }

bool IsUnderVersion() {
    const std::string lowest = GetValue<std::string>("MIN_VERSION");
    const std::string own = Device::Instance().AppVersion();
    const auto lowestNumbers = NumbersOf(lowest);
    const auto ownNumbers = NumbersOf(own);
    // As numbers 1.10 is above 1.9, though as text it is below. Text decides as soon as either
    // side is not numeric, and equal versions are not under.
    return lowestNumbers && ownNumbers ? *lowestNumbers > *ownNumbers : lowest > own;
}

bool IsTestEnverment() {
    const std::string version = GetValue<std::string>("TEST_VERSION");
    // Without the first test a missing key would match an empty app version. The match is exact
    // text, so 1.2 is not 1.2.0 here.
    return !version.empty() && version == Device::Instance().AppVersion();
}

std::string MarketUrl() {
    const bool android = Device::Instance().Platform() == DevicePlatform::Android;
    return GetValue<std::string>(android ? "MARKET_URL_ANDROID" : "MARKET_URL_IOS");
}

}  // namespace Vorn::PreferenceDataUtility
