/*
 * Maps the columns that catalogue rows share and judges from the dates whether a row is shown or
 * new.
 */
#include "data/tables/rows/CatalogueCSVData.h"

#include "data/csv/CSVColumn.h"
#include "framework/util/TimeUtility.h"

namespace Vorn {

void CatalogueCSVData::Describe(Type<CatalogueCSVData>& type) {
    using Row = CatalogueCSVData;
    type.Field("Index", &Row::Index, CSVColumn::PrimaryKey)
        .Field("IsView", &Row::_isView)
        .Field("ViewDateTime", &Row::ViewDateTime)
        .Field("NewEndDateTime", &Row::NewEndDateTime)
        .Field("PurchaseType", &Row::PurchaseType)
        .Field("ThumbnailFileName", &Row::ThumbnailFileName)
        .Field("ThumbnailFileFolder", &Row::ThumbnailFileFolder);
}

// The comparison is strict: a launch at exactly the view date still hides the row.
bool CatalogueCSVData::IsView() const { return _isView != 0 && TimeUtility::GetStartTime() > ViewDateTime; }

bool CatalogueCSVData::IsNew() const {
    const DateTime launch = TimeUtility::GetStartTime();
    // With a view date of 10:00 and newness until 12:00, a launch at 11:00 is new, one at 10:00 or
    // 12:00 is not.
    return launch > ViewDateTime && launch < NewEndDateTime;
}

}  // namespace Vorn
