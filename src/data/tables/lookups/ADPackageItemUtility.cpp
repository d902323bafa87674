/*
 * Looks up advertising packages in the table in use and offers them as rows, indexes, a random
 * pick or thumbnails. No visibility filter applies here, so the lists contain every row in table
 * order.
 */
#include "data/tables/lookups/ADPackageItemUtility.h"

#include "data/tables/TableQueries.h"

namespace Vorn::ADPackageItemUtility {
namespace {

const auto& Rows() { return CSVDataManager::Tables().AD_PACKAGE_ITEM_INFO.InUse(); }

}  // namespace

bool IsValidContainer() { return !Rows().empty(); }

const ADPackageItemCSVData* GetAdPackageItemInfo(int adPackageItemIndex) { return Rows().Find(adPackageItemIndex); }

std::vector<const ADPackageItemCSVData*> GetADPackageItemList() {
    std::vector<const ADPackageItemCSVData*> packages;
    for (const ADPackageItemCSVData& row : Rows()) packages.push_back(&row);
    return packages;
}

std::vector<int> GetADPackageIndexList() { return TableQueries::IndexList(Rows()); }

// Turns the null of an exhausted choice into -1. With packages 1, 2 and 3 and the exceptions 1 and
// 3, the result is 2; with all three excepted it is -1.
int GetRandomAdPackageItemIndex(const std::vector<int>& exceptIndexList) {
    const ADPackageItemCSVData* row = TableQueries::RandomRow(Rows(), exceptIndexList);
    return row ? row->Index : -1;
}

std::vector<Asset<Sprite>> GetThumbnailList(int adPackageItemIndex) {
    const ADPackageItemCSVData* row = GetAdPackageItemInfo(adPackageItemIndex);
    return row ? row->Thumbnails() : std::vector<Asset<Sprite>>();
}

}  // namespace Vorn::ADPackageItemUtility
