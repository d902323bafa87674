#pragma once

#include <vector>

#include "data/tables/rows/ItemSetCSVData.h"
#include "engine/render/sprite/Sprite.h"

/// Looks up the packages of items that one video unlocks.
namespace Vorn::ADPackageItemUtility {

/// There is at least one package.
bool IsValidContainer();
/// Null when there is no such package.
const ADPackageItemCSVData* GetAdPackageItemInfo(int adPackageItemIndex);
std::vector<const ADPackageItemCSVData*> GetADPackageItemList();
std::vector<int> GetADPackageIndexList();
/// -1 when none is left.
int GetRandomAdPackageItemIndex(const std::vector<int>& exceptIndexList);
/// The pictures of its parts, decoration items and motions, without those that are missing.
std::vector<Asset<Sprite>> GetThumbnailList(int adPackageItemIndex);

}  // namespace Vorn::ADPackageItemUtility
