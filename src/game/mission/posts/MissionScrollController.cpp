/*
 * Loads the saved posts into the page's grid, or shows the empty notice instead.
 */
#include "game/mission/posts/MissionScrollController.h"

#include "data/saves/OffLineDataManager.h"

namespace Vorn {

void MissionScrollController::Describe(Type<MissionScrollController>& type) {
    type.Base<GridController<int>>().Field("_emptyUIGroup", &MissionScrollController::_emptyUIGroup);
}

void MissionScrollController::LoadData() {
    // One copy of the list decides both switches and fills the grid, so they cannot disagree.
    const std::vector<int> posts = OffLineDataManager::Instance().MissionInfo().GetMissionIndexList();
    Object().SetActive(!posts.empty());
    _emptyUIGroup->SetActive(posts.empty());
    SetEntries(posts, 3);
}

}  // namespace Vorn
