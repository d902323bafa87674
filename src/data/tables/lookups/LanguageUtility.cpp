#include "data/tables/lookups/LanguageUtility.h"

#include <algorithm>

#include "data/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "platform/Device.h"

namespace Vorn::LanguageUtility {
namespace {

struct Language {
    LanguageType type;
    std::string_view code;
    OptionalText LanguageCSVData::*column;
    std::string_view thousands;
};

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
    return found == std::end(Languages) ? LanguageOf(Default_Language_Type) : *found;
}

}  // namespace

LanguageType GetDefaultLanguage() {
    const Locale locale = Device::Instance().SystemLocale();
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
    if (!row) return WithLineBreaks(std::move(keyText));
    const OptionalText& text = GetDescription(*row, type);
    return text ? WithLineBreaks(*text) : keyText;
}

const OptionalText& GetDescription(const LanguageCSVData& language, LanguageType type) {
    return language.*LanguageOf(type).column;
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> args) {
    std::string filled;
    while (!text.empty()) {
        const bool braced = text.size() >= 3 && text[0] == '{' && text[2] == '}' && text[1] >= '0' && text[1] <= '9';
        const std::size_t argument = braced ? text[1] - '0' : args.size();
        if (argument < args.size()) {
            filled += args.begin()[argument];
            text.remove_prefix(3);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::string WithThousandsSeparators(std::int64_t number) {
    return TextExtensions::Grouped(number, LanguageOf(GetDefaultLanguage()).thousands);
}

}  // namespace Vorn::LanguageUtility
