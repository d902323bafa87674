#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/authored/PresetScriptableObject.h"
#include "data/tables/rows/PresetItemCSVData.h"

/// Looks up the ready-made rooms. A missing row or resource gives null.
namespace Vorn::PresetItemUtility {

constexpr std::string_view PresetItemFolder = "Preset";

const PresetItemCSVData* GetPresetItemInfo(int itemIndex);
/// The visible rows. The default order is new rows first, then the rest, each from the highest index down; otherwise
/// the table's.
std::vector<const PresetItemCSVData*> GetPresetItemInfoList(PurchaseType purchaseType, bool isDefaultSorting = true);
/// Visible or not.
int GetPresetItemCount();
bool IsContainsNewItem();

Asset<PresetScriptableObject> GetPresetData(int itemIndex);
Asset<Sprite> GetPresetThumbnail(int itemIndex);
/// The bundles of the preset's items that are not in the cache, each once.
std::vector<std::string> GetNeedBundleList(int itemIndex);

}  // namespace Vorn::PresetItemUtility
