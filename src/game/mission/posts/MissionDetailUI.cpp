/*
 * Opens the full-size posts at the one that was chosen and registers the list as an open pop-up.
 */
#include "game/mission/posts/MissionDetailUI.h"

#include "game/mission/posts/MissionDetailScrollContoller.h"

namespace Vorn {

void MissionDetailUI::Describe(Type<MissionDetailUI>& type) {
    type.Base<PopUp>()
        .Field("_missionDetailScrollController", &MissionDetailUI::_missionDetailScrollController)
        .Method("OnClickBackBtn", &MissionDetailUI::OnClickBackBtn);
}

void MissionDetailUI::OpenPop(int selectMissionIndex) {
    // A second call while open would reload the list and move it away from where she has scrolled.
    if (IsOpen()) return;
    _uiGroup->SetActive(true);
    _missionDetailScrollController->LoadData(selectMissionIndex);
    AddPopUpIInterface();
}

}  // namespace Vorn
