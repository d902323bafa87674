/*
 * Maps the two columns of a bundle row; their names in the table differ from the members'.
 */
#include "data/tables/rows/BundleDownloadInfoCSVData.h"

#include "data/csv/CSVColumn.h"

namespace Vorn {

void BundleDownloadInfoCSVData::Describe(Type<BundleDownloadInfoCSVData>& type) {
    type.Field("index", &BundleDownloadInfoCSVData::Index, CSVColumn::PrimaryKey)
        .Field("assetBundleName", &BundleDownloadInfoCSVData::DownloadBundleName);
}

}  // namespace Vorn
