/*
 * Fills the list of full-size posts from the saved missions and scrolls it to a chosen one.
 */
#include "game/mission/posts/MissionDetailScrollContoller.h"

#include <algorithm>

#include "data/saves/OffLineDataManager.h"

namespace Vorn {

void MissionDetailScrollContoller::Describe(Type<MissionDetailScrollContoller>& type) {
    type.Base<TableViewControllerBase>().Field("_baseHeight", &MissionDetailScrollContoller::_baseHeight);
}

void MissionDetailScrollContoller::LoadData(int defaultScrollMissionIndex) {
    _tableData = OffLineDataManager::Instance().MissionInfo().GetMissionIndexList();
    // The list holds mission indices, not rows, so the row is the distance from the start. In {7,
    // 5, 2}, mission 5 is row 1.
    const auto post = std::ranges::find(_tableData, defaultScrollMissionIndex);
    // Scrolled first, so that the rows on the way there are never bound.
    MoveScrollContentIndex(post == _tableData.end() ? 0 : static_cast<int>(post - _tableData.begin()));
    UpdateContents();
}

void MissionDetailScrollContoller::MoveScrollContentIndex(int row) {
    // Also covers an empty list, where even row 0 is missing.
    if (!HasIndex(row)) return;
    // Movement left over from a drag would carry the list away from the new position.
    CachedScrollRect().StopMovement();
    RectTransform& content = CachedScrollRect().Content();
    content.SetAnchoredPosition({content.AnchoredPosition().x, OffsetOfIndex(row)});
}

}  // namespace Vorn
