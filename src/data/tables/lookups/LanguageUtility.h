#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "data/tables/rows/LanguageCSVData.h"
#include "framework/extensions/TextExtensions.h"
#include "framework/root/LanguageType.h"

/// The game's texts, by key.
namespace Vorn::LanguageUtility {

constexpr LanguageType Default_Language_Type = LanguageType::English;

/// The device's language where the table has a column for it, else the default.
LanguageType GetDefaultLanguage();

/// In the language of the options. A key that has no text stands for itself.
std::string GetDescription(std::string_view key);
std::string GetDescription(std::string_view key, LanguageType type);
/// The cell as it is written. A language without a column reads the English one.
const OptionalText& GetDescription(const LanguageCSVData& language, LanguageType type);

/// Puts the arguments in place of {0}, {1} and so on. Braces that name no argument stay.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> args);
/// "12,345", as the device's language writes it.
std::string WithThousandsSeparators(std::int64_t number);

template <class... Args>
std::string GetDescriptionFormat(std::string_view key, const Args&... args) {
    return FillPlaceholders(GetDescription(key), {fmt::format("{}", args)...});
}

}  // namespace Vorn::LanguageUtility
