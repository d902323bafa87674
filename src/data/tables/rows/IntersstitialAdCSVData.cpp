/*
 * Maps an ad row's columns, with the test group as its key.
 */
#include "data/tables/rows/IntersstitialAdCSVData.h"

#include "data/csv/CSVColumn.h"

namespace Vorn {

// Type is qualified because the member of that name hides the template in the class's scope.
void IntersstitialAdCSVData::Describe(Vorn::Type<IntersstitialAdCSVData>& type) {
    using Row = IntersstitialAdCSVData;
    type.Field("ABTestType", &Row::Type, CSVColumn::PrimaryKey)
        .Field("SaveIncreaseCount", &Row::SaveIncreaseCount)
        .Field("CaptureIncreaseCount", &Row::CaptureIncreaseCount)
        .Field("ViewADCount", &Row::ViewADCount)
        .Field("IsSave", &Row::IsSave);
}

}  // namespace Vorn
