#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/authored/PartsController.h"
#include "data/tables/rows/PartsCSVData.h"
#include "engine/render/sprite/Sprite.h"

/// Looks up what dolls can wear. A missing row or resource gives null.
namespace Vorn::PartsUtility {

constexpr std::string_view PartsThumbnailFolder = "Textures/PartsThumbnail";
constexpr std::string_view PartsObjectFolder = "Parts";

const PartsCSVData* GetPartsInfo(int partsIndex);
/// The visible rows of one slot for a Male or Female body. `Set` lists the parts that cover several slots. The
/// default order is new rows first, then the rest, each from the highest index down; otherwise the table's.
std::vector<const PartsCSVData*> GetPartsInfoList(Gender gender, Parts parts, PurchaseType purchaseType,
                                                  bool isDefaultSorting = true);
bool IsContainsNewItem(Parts parts, Gender gender);

/// Anything but one named slot.
bool IsSetParts(Parts parts);
/// A slot's folder of models; empty for anything but one named slot.
std::string GetPartsObjectPath(Parts parts);
/// Makes the part as a new object at the top of the scene, its mesh not yet bound to a skeleton.
PartsController* GetPartsObject(int partsIndex);
Asset<Sprite> GetPartsThumbnailImage(int partsIndex);

}  // namespace Vorn::PartsUtility
