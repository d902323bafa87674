/*
 * Looks up decoration items and turns them into sprites, scene objects or bundle names. One table
 * holds all the kinds, so the row's ItemType decides which base folder is used and which functions
 * apply. Functions that take an index start from GetDecorationItemInfo and stop at a missing row.
 * Loading and bundle naming share the same folder constants, so changing a folder affects both.
 */
#include "data/tables/catalogue/DecorationItemUtility.h"

#include "data/tables/TableQueries.h"
#include "engine/render/model/Model.h"

namespace Vorn::DecorationItemUtility {
namespace {

const auto& Rows() { return CSVDataManager::Tables().DECORATIONITEMINFO.InUse(); }

/// Empty for an unknown type.
std::string_view ObjectFolder(DecorationItemType type) {
    // Stickers and speech bubbles share one folder. The empty result for other types is what
    // GetDecorationItemBuindleName tests to give no bundle name.
    switch (type) {
        case DecorationItemType::BG: return BGSpriteFolder;
        case DecorationItemType::Vehicle: return VehicleObjectFolder;
        case DecorationItemType::Pet: return PetObjectFolder;
        case DecorationItemType::UI:
        case DecorationItemType::Speech_Bubble: return UISpriteFolder;
        default: return {};
    }
}

}  // namespace

const DecorationItemCSVData* GetDecorationItemInfo(int itemIndex) { return Rows().Find(itemIndex); }

std::vector<const DecorationItemCSVData*> GetDecorationItemInfoList(DecorationItemType type,
                                                                    PurchaseType purchaseType) {
    // The braces make a list of one type, which selects the overload below. That temporary list
    // lives until the call returns.
    return GetDecorationItemInfoList({type}, purchaseType, false);
}

std::vector<const DecorationItemCSVData*> GetDecorationItemInfoList(const std::vector<DecorationItemType>& typeList,
                                                                    PurchaseType purchaseType, bool isDefaultSorting) {
    // Capturing the list by reference is enough because VisibleRows runs the test only before it
    // returns. An empty type list matches nothing.
    return TableQueries::VisibleRows(Rows(), purchaseType, isDefaultSorting, [&typeList](const auto& row) {
        return std::ranges::count(typeList, row.ItemType) > 0;
    });
}

bool IsContainsNewItem(DecorationItemType type) {
    return TableQueries::HasNewRow(Rows(), [type](const auto& row) { return row.ItemType == type; });
}

Asset<Sprite> GetDecorationItemThumbnail(int itemIndex) {
    const DecorationItemCSVData* row = GetDecorationItemInfo(itemIndex);
    if (!row) return nullptr;
    switch (row->ItemType) {
        case DecorationItemType::BG: return TableQueries::LoadThumbnail<Sprite>(BGSpriteThumbnailFolder, row);
        case DecorationItemType::Vehicle: return TableQueries::LoadThumbnail<Sprite>(VehicleThumbnailFolder, row);
        case DecorationItemType::Pet: return TableQueries::LoadThumbnail<Sprite>(PetThumbnailFolder, row);
        // Sticker and speech bubble rows have no thumbnail folder here, so their full sprite is
        // loaded instead. Any remaining type gives null.
        default: return row->IsUIItem() ? GetUISprite(itemIndex) : nullptr;
    }
}

// Does not check the item's type, unlike GetBGSprite: whatever the row is, its file is looked for
// in the UI folder.
Asset<Sprite> GetUISprite(int itemIndex) {
    return TableQueries::LoadObject<Sprite>(UISpriteFolder, GetDecorationItemInfo(itemIndex));
}

Asset<Sprite> GetBGSprite(int itemIndex) {
    const DecorationItemCSVData* row = GetDecorationItemInfo(itemIndex);
    if (!row || row->ItemType != DecorationItemType::BG) return nullptr;
    return TableQueries::LoadObject<Sprite>(BGSpriteFolder, row);
}

// The model is a loaded asset, and Instantiate makes the object from it, so each successful call
// gives another object. The IsObjectItem check comes before loading, so pictures never reach the
// model loader.
SceneObject* GetDecorationItemController(int itemIndex) {
    const DecorationItemCSVData* row = GetDecorationItemInfo(itemIndex);
    if (!row || !row->IsObjectItem()) return nullptr;
    const auto model = TableQueries::LoadObject<Model>(ObjectFolder(row->ItemType), row);
    return model ? &model->Instantiate() : nullptr;
}

// A vehicle whose row folder is "Cars" gives "Vehicle/Cars"; with an empty row folder it gives
// "Vehicle".
std::string GetDecorationItemBuindleName(int itemIndex) {
    const DecorationItemCSVData* row = GetDecorationItemInfo(itemIndex);
    if (!row || ObjectFolder(row->ItemType).empty()) return {};
    return TableQueries::FolderPath(ObjectFolder(row->ItemType), row->ObjectFileFolder);
}

}  // namespace Vorn::DecorationItemUtility
