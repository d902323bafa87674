/*
 * Maps the columns of wearable parts and lets PartsUtility judge whether a row covers several
 * slots.
 */
#include "data/tables/rows/PartsCSVData.h"

#include "data/csv/CSVColumn.h"
#include "data/tables/catalogue/PartsUtility.h"

namespace Vorn {

void PartsCSVData::Describe(Type<PartsCSVData>& type) {
    // Parts is marked BitEnum because its value is a set of flags: one row may cover several
    // slots.
    type.Base<CatalogueCSVData>()
        .Field("ADPackageItemIndex", &PartsCSVData::ADPackageItemIndex)
        .Field("ObjectFileName", &PartsCSVData::ObjectFileName)
        .Field("ObjectFileFolder", &PartsCSVData::ObjectFileFolder)
        .Field("Gender", &PartsCSVData::Gender)
        .Field("Parts", &PartsCSVData::Parts, CSVColumn::BitEnum);
}

bool PartsCSVData::IsSetParts() const { return PartsUtility::IsSetParts(Parts); }

}  // namespace Vorn
