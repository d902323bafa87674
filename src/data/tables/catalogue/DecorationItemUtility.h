#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows/DecorationItemCSVData.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/scene/SceneObject.h"

/// Looks up backgrounds, vehicles, pets, stickers and speech bubbles. A missing row or resource gives null.
namespace Vorn::DecorationItemUtility {

constexpr std::string_view BGSpriteFolder = "Textures/DecorationItemBG";
constexpr std::string_view UISpriteFolder = "Textures/DecorationItemUI";
constexpr std::string_view VehicleObjectFolder = "Vehicle";
constexpr std::string_view PetObjectFolder = "Pet";
constexpr std::string_view BGSpriteThumbnailFolder = "Textures/DecorationItemBGThumbnail";
constexpr std::string_view VehicleThumbnailFolder = "Textures/VehicleThumbnail";
constexpr std::string_view PetThumbnailFolder = "Textures/PetThumbnail";

const DecorationItemCSVData* GetDecorationItemInfo(int itemIndex);
/// The visible rows, in table order.
std::vector<const DecorationItemCSVData*> GetDecorationItemInfoList(DecorationItemType type, PurchaseType purchaseType);
/// The default order is new rows first, then the rest, each from the highest index down.
std::vector<const DecorationItemCSVData*> GetDecorationItemInfoList(const std::vector<DecorationItemType>& typeList,
                                                                    PurchaseType purchaseType, bool isDefaultSorting);
bool IsContainsNewItem(DecorationItemType type);

/// A sticker or speech bubble is its own thumbnail.
Asset<Sprite> GetDecorationItemThumbnail(int itemIndex);
Asset<Sprite> GetUISprite(int itemIndex);
/// Null for anything but a background.
Asset<Sprite> GetBGSprite(int itemIndex);
/// Makes a vehicle or a pet as a new object at the top of the scene; null for other types.
SceneObject* GetDecorationItemController(int itemIndex);
/// The content bundle that holds the item; empty when there is no such item.
std::string GetDecorationItemBuindleName(int itemIndex);

}  // namespace Vorn::DecorationItemUtility
