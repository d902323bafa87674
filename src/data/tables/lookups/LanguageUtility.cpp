/*
 * Turns a text key into the words of one language. The rows come from the LANGUAGE table, and the
 * Languages array links a language to its cell in the row, its locale code and its thousands
 * separator. Texts follow the language set in the options, while separators follow the device's. A
 * lookup that finds nothing falls back to the default language or to the key itself.
 */
#include "data/tables/lookups/LanguageUtility.h"

#include <algorithm>

#include "data/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "framework/extensions/TextExtensions.h"
#include "framework/log/UString.h"
#include "platform/Device.h"

namespace Vorn::LanguageUtility {
namespace {

struct Language {
    LanguageType type;
    std::string_view code;
    // A pointer to member, so that one lookup by type can pick the right cell of a row.
    OptionalText LanguageCSVData::*column;
    std::string_view thousands;
};

// Order matters: both Chinese entries have the code zh, and a search by code stops at the first,
// which is Simplified.
constexpr Language Languages[] = {
    {LanguageType::Korean, "ko", &LanguageCSVData::Korean, ","},
    {LanguageType::English, "en", &LanguageCSVData::English, ","},
    {LanguageType::Japanese, "ja", &LanguageCSVData::Japanese, ","},
    {LanguageType::Indonesian, "id", &LanguageCSVData::Indonesia, "."},
    {LanguageType::ChineseSimplified, "zh", &LanguageCSVData::ChineseSimplified, ","},
    {LanguageType::ChineseTraditional, "zh", &LanguageCSVData::ChineseTraditional, ","},
    {LanguageType::Portuguese, "pt", &LanguageCSVData::Portuguese, "."},
    {LanguageType::Spanish, "es", &LanguageCSVData::Spanish, "."},
    {LanguageType::Russian, "ru", &LanguageCSVData::Russian, "\u00A0"},
    {LanguageType::Thai, "th", &LanguageCSVData::Thai, ","},
    {LanguageType::French, "fr", &LanguageCSVData::French, "\u00A0"},
    {LanguageType::German, "de", &LanguageCSVData::German, "."},
    {LanguageType::Italian, "it", &LanguageCSVData::Italian, "."},
    {LanguageType::Turkish, "tr", &LanguageCSVData::Turkish, "."},
    {LanguageType::Vietnamese, "vi", &LanguageCSVData::Vietnamese, "."},
};

const Language& LanguageOf(LanguageType type) {
    const Language* found = std::ranges::find(Languages, type, &Language::type);
    // Calls itself at most once, since the default, English, is in the array. Without that entry
    // it would recurse without end.
    return found == std::end(Languages) ? LanguageOf(Default_Language_Type) : *found;
}

}  // namespace

LanguageType GetDefaultLanguage() {
    const Locale locale = Device::Instance().SystemLocale();
    // Has to come before the search by code, which would give Simplified for zh.
    if (locale.IsTraditionalChinese()) return LanguageType::ChineseTraditional;
    const Language* found = std::ranges::find(Languages, locale.language, &Language::code);
    return found == std::end(Languages) ? Default_Language_Type : found->type;
}

std::string GetDescription(std::string_view key) {
    return GetDescription(key, OptionDataManager::Instance().LanguageType());
}

std::string GetDescription(std::string_view key, LanguageType type) {
    if (key.empty()) return {};
    std::string keyText(key);
    const LanguageCSVData* row = CSVDataManager::Tables().LANGUAGE.InUse().Find(keyText);
    if (!row) return TextExtensions::WithLineBreaks(std::move(keyText));
    const OptionalText& text = GetDescription(*row, type);
    // A cell without text gives the key, not the English text.
    return text ? TextExtensions::WithLineBreaks(*text) : keyText;
}

const OptionalText& GetDescription(const LanguageCSVData& language, LanguageType type) {
    return language.*LanguageOf(type).column;
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> args) {
    return UString::Format(text, std::vector<TextArgument>(args.begin(), args.end()));
}

std::string WithThousandsSeparators(std::int64_t number) {
    // 12345 becomes 12.345 on a German device, whatever language the options hold.
    return TextExtensions::Grouped(number, LanguageOf(GetDefaultLanguage()).thousands);
}

}  // namespace Vorn::LanguageUtility
