/*
 * Holds one key's texts, a member for each language, which LanguageUtility reaches through member
 * pointers.
 */
#pragma once

#include <string>

#include "data/csv/CSVColumn.h"

namespace Vorn {

/// One text in every language.
struct LanguageCSVData {
    static void Describe(Type<LanguageCSVData>& type);

    std::string Key;
    // For a cell without text, LanguageUtility shows the key.
    OptionalText Korean, English, Japanese, Indonesia, ChineseSimplified, ChineseTraditional, Portuguese, Spanish,
        Russian, Thai, French, German, Italian, Turkish, Vietnamese;
};

}  // namespace Vorn
