/*
 * Maps the language table: a row for a key, a column for a language.
 */
#include "data/tables/rows/LanguageCSVData.h"

namespace Vorn {

void LanguageCSVData::Describe(Type<LanguageCSVData>& type) {
    using Row = LanguageCSVData;
    // A new language needs a member, a column here and an entry in the Languages array of
    // LanguageUtility, whose member pointer picks the cell.
    type.Field("Key", &Row::Key, CSVColumn::PrimaryKey)
        .Field("Korean", &Row::Korean)
        .Field("English", &Row::English)
        .Field("Japanese", &Row::Japanese)
        .Field("Indonesia", &Row::Indonesia)
        .Field("ChineseSimplified", &Row::ChineseSimplified)
        .Field("ChineseTraditional", &Row::ChineseTraditional)
        .Field("Portuguese", &Row::Portuguese)
        .Field("Spanish", &Row::Spanish)
        .Field("Russian", &Row::Russian)
        .Field("Thai", &Row::Thai)
        .Field("French", &Row::French)
        .Field("German", &Row::German)
        .Field("Italian", &Row::Italian)
        .Field("Turkish", &Row::Turkish)
        .Field("Vietnamese", &Row::Vietnamese);
}

}  // namespace Vorn
