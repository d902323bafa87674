/*
 * Shows and hides the player's social page. OpenPop registers the pop-up, gives the celebrity news
 * if it is due, shows the page and then loads the profile and the grid; ClosePop takes the page
 * away and shows the characters again. Both go through SetShown, which keeps the page's parts and
 * the room behind it in opposite states.
 */
#include "game/mission/MissionMainPop.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "framework/ui/overlay/LetterBox.h"
#include "game/lists/ThumbnailUI.h"
#include "game/mission/MissionBottomIconUI.h"
#include "game/mission/MissionTopUI.h"
#include "game/mission/posts/MissionScrollController.h"
#include "game/mission/profile/ProfileUI.h"
#include "game/room/DecorationUIGroup.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

namespace {

/// Fame needs a name: while she keeps the default one, the news waits.
void AnnounceCelebrityOnce() {
    // IScelebrityAlarm marks the news as given. It is set and saved ahead of the message, while an
    // early return leaves it unset, so the next opening of the page checks again.
    auto& saves = OffLineDataManager::Instance();
    LocalMissionData& missions = saves.MissionInfo();
    if (missions.IScelebrityAlarm || !missions.IScelebrity()) return;
    if (saves.UserInfo().NickName() == LanguageUtility::GetDescription("MISSION_ACCOUNT_NAME")) return;

    missions.IScelebrityAlarm = true;
    saves.SaveMissionInfoData();
    Notice::Tell("MISSION_POP_MESSAGE_SELEB");
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::mission_seleb);
}

}  // namespace

void MissionMainPop::Describe(Type<MissionMainPop>& type) {
    using Self = MissionMainPop;
    type.Base<PopUp>()
        .Field("_profileUI", &Self::_profileUI)
        .Field("_missionScrollController", &Self::_missionScrollController)
        .Field("_missionTopUI", &Self::_missionTopUI)
        .Field("_missionBottomIconUI", &Self::_missionBottomIconUI);
}

void MissionMainPop::OpenPop() {
    if (IsOpen()) return;
    AddPopUpIInterface();
    AnnounceCelebrityOnce();
    SetShown(true);
    _profileUI->RefreshAll();
    _missionScrollController->LoadData();
}

void MissionMainPop::ClosePop() {
    if (!IsOpen()) return;
    RemovePopUpIInterface();
    SetShown(false);
    ThumbnailUI::Instance()->ShowCharacters();
}

// The profile is redrawn along with the posts because a changed like calls this too, through
// PostLikes::ToggleOwn.
void MissionMainPop::RefreshMissionList() {
    _missionScrollController->RefreshList();
    _profileUI->RefreshAll();
}

// The title bar, bottom icons and page follow the flag; the banner background and the room's
// decorations take its reverse.
void MissionMainPop::SetShown(bool shown) {
    _missionTopUI->EnableUI(shown);
    _missionBottomIconUI->SetEnbleUI(shown);
    _uiGroup->SetActive(shown);
    // The page has no banner above it, as the room has.
    if (LetterBox* bars = LetterBox::Instance()) bars->EnableBannerBG(!shown);
    // The page hides the room, and drawing a crowd behind it would only slow the scrolling.
    DecorationUIGroup::Instance()->SetEnable(!shown);
}

}  // namespace Vorn
