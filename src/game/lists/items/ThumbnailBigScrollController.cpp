/*
 * Collects the cells of the large grid and passes them on in one go. For backgrounds the add cell
 * comes first, then the imported pictures, then the catalogue; other kinds show the catalogue
 * alone.
 */
#include "game/lists/items/ThumbnailBigScrollController.h"

#include <algorithm>

#include "data/saves/OffLineDataManager.h"
#include "game/lists/items/ItemCatalogue.h"

namespace Vorn {

void ThumbnailBigScrollController::LoadData(ThumbnailType type, bool isMission) {
    using enum ThumbnailScrollSpecialType;
    // Cells left from the last load would otherwise stay in the list and block equal new ones.
    _thumbnailItemList.clear();
    if (type == ThumbnailType::BG) {
        AddthumbnailItem(0, type, BGAdd);
        for (const auto& imported : OffLineDataManager::Instance().CustomBGInfo().CustomBGList)
            AddthumbnailItem(imported.Index, type, CustomBG);
    }
    // The kinds shown here have neither gender nor slot, hence the two None values.
    for (const int index : ItemCatalogue::GetIndexList(type, Gender::None, Parts::None, isMission))
        AddthumbnailItem(index, type, None);
    AppearAction();
    TableSettingAndUpdate(type, _thumbnailItemList);
}

void ThumbnailBigScrollController::AddthumbnailItem(int index, ThumbnailType type,
                                                    ThumbnailScrollSpecialType specialType) {
    // All three values must match to count as a duplicate, so the add cell with index 0 and an
    // imported picture 0 can stand side by side.
    if (!IsContainThumbnailList(index, type, specialType)) _thumbnailItemList.push_back({type, index, specialType});
}

bool ThumbnailBigScrollController::IsContainThumbnailList(int index, ThumbnailType type,
                                                          ThumbnailScrollSpecialType specialType) const {
    return std::ranges::count(_thumbnailItemList, ThumbnailScrollInfo{type, index, specialType}) > 0;
}

void ThumbnailBigScrollController::TableSettingAndUpdate(ThumbnailType /*type*/,
                                                         const std::vector<ThumbnailScrollInfo>& cells) {
    SetEntries(cells, 3);
}

}  // namespace Vorn
