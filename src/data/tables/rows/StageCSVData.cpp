/*
 * Maps the stage columns and gives a stage's tag as text.
 */
#include "data/tables/rows/StageCSVData.h"

#include "data/csv/CSVColumn.h"
#include "data/tables/lookups/LanguageUtility.h"

namespace Vorn {

void StageCSVData::Describe(Type<StageCSVData>& type) {
    type.Field("Index", &StageCSVData::Index, CSVColumn::PrimaryKey)
        .Field("ObjectFileFolder", &StageCSVData::ObjectFileFolder)
        .Field("ObjectFileName", &StageCSVData::ObjectFileName)
        .Field("StageType", &StageCSVData::StageType)
        .Field("StageTagKey", &StageCSVData::_tagKey);
}

// The row keeps only the key, so the tag follows a change of the language option.
std::string StageCSVData::Tag() const { return LanguageUtility::GetDescription(_tagKey); }

}  // namespace Vorn
