/*
 * Rebuilds the slots from the saved rooms: the plus slot first, then one slot per room in record
 * order, where index 0 gives an Empty slot.
 */
#include "game/lists/rooms/DecorationThumbnailScrollController.h"

#include "data/saves/OffLineDataManager.h"

namespace Vorn {

void DecorationThumbnailScrollController::LoadData() {
    using enum DecorationThumbnailScrollType;
    constexpr std::size_t Columns = 3;

    std::vector<DecorationThumbnailScrollInfo> slots{{Plus}};
    for (const DecorationInfoData& room : OffLineDataManager::Instance().DecorationInfo().DecorationInfoDataList) {
        slots.push_back({room.Index == 0 ? Empty : Thumbnail, room.Index});
    }
    AppearAction();
    SetEntries(slots, Columns);
}

}  // namespace Vorn
