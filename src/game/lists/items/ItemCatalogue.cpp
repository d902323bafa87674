/*
 * Gathers the item indexes for each kind of list and finds the table row behind an index. Stage
 * items, unlocked items and presets come from different sources, and `GetIndexList` merges them in
 * display order. `RowOf` also serves inside, to drop stage items without a row and to tell which
 * presets are new.
 */
#include "game/lists/items/ItemCatalogue.h"

#include <algorithm>

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "data/tables/catalogue/PresetItemUtility.h"
#include "game/lists/items/ThumbnailScrollInfo.h"

namespace Vorn::ItemCatalogue {
namespace {

const LocalPurchaseInfoData& Unlocks() { return OffLineDataManager::Instance().PurchaseInfo(); }

// Empty for a list that is not made of decoration items.
std::vector<DecorationItemType> DecorationTypes(ThumbnailType type) {
    switch (type) {
        case ThumbnailType::BG: return {DecorationItemType::BG};
        case ThumbnailType::SpeechBubble: return {DecorationItemType::Speech_Bubble};
        case ThumbnailType::Decoration_2D: return {DecorationItemType::UI};
        case ThumbnailType::Decoration_3D: return {DecorationItemType::Vehicle, DecorationItemType::Pet};
        default: return {};
    }
}

// A stage that fixes no background names one that does not exist.
std::vector<int> StageItems(ThumbnailType type) {
    const auto stage = GlobalValueUtility::CurrentStagePresetData();
    std::vector<int> items = stage ? stage->GetDecorationItemIndexList(type) : std::vector<int>{};
    std::erase_if(items, [type](int index) { return !RowOf(type, index); });
    return items;
}

std::vector<int> Presets() {
    std::vector<int> presets;
    for (const PurchaseType kind : {PurchaseType::Free, PurchaseType::AD}) {
        for (const auto* row : PresetItemUtility::GetPresetItemInfoList(kind, true)) presets.push_back(row->Index);
    }
    // New presets move to the front, and the stable partition keeps free ones before video ones
    // within each half. Free 1 and 2 with video 3 and 4, where 2 and 3 are new, become 2, 3, 1, 4.
    std::ranges::stable_partition(presets, [](int index) { return RowOf(ThumbnailType::Preset, index)->IsNew(); });
    return presets;
}

}  // namespace

// Relies on the order of the enum: whatever stands between these two values counts as a
// decoration.
bool IsDecoration(ThumbnailType type) { return type >= ThumbnailType::BG && type <= ThumbnailType::Decoration_3D; }

const CatalogueCSVData* RowOf(ThumbnailType type, int index) {
    if (type == ThumbnailType::Parts) return PartsUtility::GetPartsInfo(index);
    if (type == ThumbnailType::Motion) return AvatarAnimationUtility::GetAvatarAnimationInfo(index);
    if (type == ThumbnailType::Preset) return PresetItemUtility::GetPresetItemInfo(index);
    return IsDecoration(type) ? DecorationItemUtility::GetDecorationItemInfo(index) : nullptr;
}

std::vector<int> GetIndexList(ThumbnailType type, Gender gender, Parts parts, bool isMission) {
    std::vector<int> list;
    const auto append = [&list](const std::vector<int>& indexes) {
        for (const int index : indexes) {
            // The first occurrence keeps its place. Stage items 12 and 5 followed by unlocked 5, 9
            // and 12 give 12, 5, 9.
            if (std::ranges::find(list, index) == list.end()) list.push_back(index);
        }
    };
    if (type == ThumbnailType::Parts || type == ThumbnailType::Motion) {
        // Added ahead of the unlocked items, so these two lists have at least this one cell.
        list.push_back(ThumbnailSlot::Empty);
        append(type == ThumbnailType::Parts ? Unlocks().GetSortPartsIndexList(gender, parts)
                                            : Unlocks().GetSortMotionIndexList(gender));
    } else if (type == ThumbnailType::Preset) {
        append(Presets());
    } else if (IsDecoration(type)) {
        if (isMission) append(StageItems(type));
        append(Unlocks().GetSortDecorationIndexList(DecorationTypes(type)));
    }
    return list;
}

}  // namespace Vorn::ItemCatalogue
