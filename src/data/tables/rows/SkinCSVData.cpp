/*
 * Maps the skin columns and looks up the text that tells how a skin is unlocked.
 */
#include "data/tables/rows/SkinCSVData.h"

#include "data/csv/CSVColumn.h"
#include "data/tables/lookups/LanguageUtility.h"

namespace Vorn {

void SkinCSVData::Describe(Type<SkinCSVData>& type) {
    type.Field("Index", &SkinCSVData::Index, CSVColumn::PrimaryKey)
        .Field("SkinUnlockType", &SkinCSVData::UnlockType)
        .Field("SkinUnlockCount", &SkinCSVData::UnlockCount)
        .Field("SkinResourceName", &SkinCSVData::SkinResourceName)
        .Field("UnlockDescriptionKey", &SkinCSVData::_unlockDescriptionKey);
}

// Looked up at each call, so it follows the language option; a key without text shows itself.
std::string SkinCSVData::UnlockDescription() const { return LanguageUtility::GetDescription(_unlockDescriptionKey); }

}  // namespace Vorn
