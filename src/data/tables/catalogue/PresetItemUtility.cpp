/*
 * Looks up ready-made rooms and works out which bundles their items need. A table row only names
 * the preset; the room's contents and picture are in the PresetScriptableObject, so the thumbnail
 * and the bundle list both go through GetPresetData. Bundle names come from DecorationItemUtility,
 * one item at a time.
 */
#include "data/tables/catalogue/PresetItemUtility.h"

#include "data/tables/TableQueries.h"
#include "data/tables/catalogue/DecorationItemUtility.h"

namespace Vorn::PresetItemUtility {
namespace {

const auto& Rows() { return CSVDataManager::Tables().PRESET_ITEM_INFO.InUse(); }

}  // namespace

const PresetItemCSVData* GetPresetItemInfo(int itemIndex) { return Rows().Find(itemIndex); }

std::vector<const PresetItemCSVData*> GetPresetItemInfoList(PurchaseType purchaseType, bool isDefaultSorting) {
    return TableQueries::VisibleRows(Rows(), purchaseType, isDefaultSorting, TableQueries::AnyRow);
}

int GetPresetItemCount() { return static_cast<int>(Rows().size()); }

bool IsContainsNewItem() { return TableQueries::HasNewRow(Rows(), TableQueries::AnyRow); }

Asset<PresetScriptableObject> GetPresetData(int itemIndex) {
    return TableQueries::LoadObject<PresetScriptableObject>(PresetItemFolder, GetPresetItemInfo(itemIndex));
}

// The picture is a member of the preset's own data, so the preset has to load before it can be
// shown.
Asset<Sprite> GetPresetThumbnail(int itemIndex) {
    const auto preset = GetPresetData(itemIndex);
    return preset ? preset->PresetData.Thumbnail.Get() : nullptr;
}

std::vector<std::string> GetNeedBundleList(int itemIndex) {
    std::vector<std::string> bundles;
    const auto preset = GetPresetData(itemIndex);
    if (!preset) return bundles;

    // Skips items without a bundle name, names already listed and bundles already cached. Two
    // vehicles from "Vehicle/Cars" therefore add one entry, or none if that bundle is cached.
    const auto need = [&bundles](int decorationItemIndex) {
        std::string name = DecorationItemUtility::GetDecorationItemBuindleName(decorationItemIndex);
        if (name.empty() || std::ranges::count(bundles, name) > 0 || ResourceLoad::IsCached(name)) return;
        bundles.push_back(std::move(name));
    };
    const DecorationInfoData& room = preset->PresetData;
    // The background goes first, so the result follows this order: background, objects, stickers,
    // speech bubbles. The cache is asked during this call, so the list can be out of date once a
    // bundle is loaded.
    need(room.BGItemIndex);
    for (const auto& object : room.DecorationObjectList) need(object.ItemIndex);
    for (const auto& sticker : room.DecorationUIList) need(sticker.ItemIndex);
    for (const auto& bubble : room.DecorationUISpeechBubbleList) need(bubble.ItemIndex);
    return bundles;
}

}  // namespace Vorn::PresetItemUtility
