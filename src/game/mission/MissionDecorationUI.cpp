/*
 * Plays a stage in the player's own room. OpenPop puts the room aside in _room, clears the scene
 * and switches the mission mode on in GlobalValueUtility; ClosePop switches it off and restores
 * the room. In between, the next button asks first, then CapturePost works out the likes, takes
 * the picture and hands both to the completion pop-up.
 */
#include "game/mission/MissionDecorationUI.h"

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/lookups/StageUtility.h"
#include "engine/ui/graphics/Text.h"
#include "game/capture/CaptureScreenShotUtility.h"
#include "game/lists/ThumbnailUI.h"
#include "game/menu/MainIconUI.h"
#include "game/mission/MissionCompletePop.h"
#include "game/mission/MissionMainPop.h"
#include "game/mission/MissionTopUI.h"
#include "game/mission/posts/PostLikes.h"
#include "game/room/DecorationBGController.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/Room.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

void MissionDecorationUI::Describe(Type<MissionDecorationUI>& type) {
    using Self = MissionDecorationUI;
    type.Base<PopUp>()
        .Field("_tagText", &Self::_tagText)
        .Field("_missionMainPop", &Self::_missionMainPop)
        .Field("_missionCompletePop", &Self::_missionCompletePop)
        .Field("_captureRectTransform", &Self::_captureRectTransform)
        .Field("_topUIGroup", &Self::_topUIGroup)
        .Field("_missionTopUI", &Self::_missionTopUI)
        .Method("OnClickCloseBtn", &Self::OnClickCloseBtn)
        .Method("OnClickNextBtn", &Self::OnClickNextBtn);
}

// Background and contents must be copied before Room::Clear and SetBG replace them, since ClosePop
// restores from _room alone. A second run while open would store the stage's scene over her room,
// hence the IsOpen check.
void MissionDecorationUI::OpenPop(int missionIndex, int stageIndex) {
    if (IsOpen()) return;
    AddPopUpIInterface();
    const DecorationBGController& background = *DecorationBGController::Instance();
    _room = {.BGItemIndex = background.BGItemIndex(), .IsCustomBG = background.IsCustomBG()};
    _room.AddContents(Room::Contents());
    Room::Clear();
    // CurrentStagePresetData below takes no index, so the current stage has to be set before it is
    // asked.
    GlobalValueUtility::SetIsMissionState(true);
    GlobalValueUtility::SetCurrentMissionIndex(missionIndex);
    GlobalValueUtility::SetCurrentStageIndex(stageIndex);
    ThumbnailUI::Instance()->ShowCharacters();

    // The background changes only when the stage has a preset and the item table knows its
    // background.
    const auto preset = GlobalValueUtility::CurrentStagePresetData();
    if (preset && DecorationItemUtility::GetDecorationItemInfo(preset->BGItemIndex))
        DecorationBGController::Instance()->SetBG(preset->BGItemIndex, false);

    MainIconUI::Instance()->RefreshUI();
    _missionTopUI->EnableUI(true);
    SetTopUIEnable(true);
    _uiGroup->SetActive(true);
    const StageCSVData* stage = StageUtility::GetStageData(stageIndex);
    _tagText->SetText(stage ? stage->Tag() : "");
}

void MissionDecorationUI::ClosePop(bool openMissionMainPop) {
    if (!IsOpen()) return;
    Hide();
    GlobalValueUtility::SetIsMissionState(false);
    Room::Restore(_room);
    DecorationObjectListController::Instance()->InitCreatePosition();
    _room = {};
    ThumbnailUI::Instance()->CloseThumbnailUI();
    MainIconUI::Instance()->RefreshUI();
    _missionTopUI->EnableUI(false);
    // Comes last, when her room is back and the title bar is off: the page switches its own title
    // bar on, and the other order could hide it again.
    if (openMissionMainPop) _missionMainPop->OpenPop();
}

void MissionDecorationUI::OnClickCloseBtn() {
    ClosePop(true);
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::mission_btn_stage_back);
}

void MissionDecorationUI::OnClickNextBtn() {
    Notice::Ask(this, "MISSION_STAGE_POP_MESSAGE", [this] { CapturePost(); });
}

void MissionDecorationUI::CapturePost() {
    // Two characters, three objects and one UI item give a cast of 2 and 4, which Earned weighs as
    // 3 * 2 + 2 * 4 = 14.
    const RoomContents room = Room::Contents();
    const PostLikes::Cast cast{.characters = static_cast<int>(room.characters.size()),
                               .items = static_cast<int>(room.objects.size() + room.uiItems.size())};
    const int missionIndex = GlobalValueUtility::CurrentMissionIndex();
    const int postCount = OffLineDataManager::Instance().MissionInfo().GetPostCount();
    // Earned may draw a random number, so it is called once and the callback carries the result.
    // The post count does not include this post yet.
    const std::int64_t likes = PostLikes::Earned(missionIndex, postCount, cast);

    // Without a picture the completion pop-up is not opened and the stage stays as it is.
    const auto captured = [=, this](std::optional<Bitmap> picture, const std::string& error) {
        if (!picture) return Notice::SaveFailed(error);
        _missionCompletePop->OpenPop(std::move(*picture), missionIndex, GlobalValueUtility::CurrentStageIndex(), likes);
    };
    CaptureScreenShotUtility::CaptureScreenShotMission(_captureRectTransform.Get(), OwnedBy(this, captured));
}

}  // namespace Vorn
