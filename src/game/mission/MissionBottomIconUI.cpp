/*
 * Runs the bar that leads home, into a stage, or to sharing a picture of the page. A stage starts
 * through SetMissionPop, either directly while the day's free count lasts or from the callback of
 * a rewarded video. The count and the unfinished stage live in the saved mission data, so the bar
 * keeps no copy. A task started on enabling looks at the count once a second to drive the
 * sparkles, and sharing holds them off with a flag.
 */
#include "game/mission/MissionBottomIconUI.h"

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/lookups/StageUtility.h"
#include "framework/ui/animation/AppearDisappearMoveObject.h"
#include "framework/util/ConstantUtility.h"
#include "framework/util/WaitSecond.h"
#include "game/capture/CaptureScreenShotUtility.h"
#include "game/capture/PictureSharing.h"
#include "game/mission/MissionDecorationUI.h"
#include "game/mission/MissionMainPop.h"
#include "game/mission/StageEvents.h"
#include "game/mission/posts/MissionDetailUI.h"
#include "game/mission/profile/ProfileChangePop.h"
#include "services/Notice.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

using FirebaseLogEvnet::FirebaseEventLog;

namespace {

// The comparison is strict: with a maximum of 3, counts 0 to 2 leave a free stage and 3 does not.
bool HasFreeStage() {
    return OffLineDataManager::Instance().MissionInfo().TodayClearMissionCount <
           ConstantUtility::MISSION_CLEAR_MAX_COUNT;
}

/// The draw is saved, so that backing out of a stage is no way to get another.
int TakeNextStage() {
    auto& saves = OffLineDataManager::Instance();
    LocalMissionData& missions = saves.MissionInfo();
    // Zero or less means that no stage is pending. Saving a post sets it back to 0, so the next
    // call draws a new one.
    if (missions.UnfinishedRandomStageIndex <= 0) {
        missions.UnfinishedRandomStageIndex = StageUtility::GetRandomStageIndex(missions.GetExceptStageIndexList());
        saves.SaveMissionInfoData();
    }
    return missions.UnfinishedRandomStageIndex;
}

}  // namespace

void MissionBottomIconUI::Describe(Type<MissionBottomIconUI>& type) {
    using Self = MissionBottomIconUI;
    type.Field("_appearDisappearMoveObject", &Self::_appearDisappearMoveObject)
        .Field("_missionMainPop", &Self::_missionMainPop)
        .Field("_missionDecorationUI", &Self::_missionDecorationUI)
        .Field("_profilCahngePop", &Self::_profilCahngePop)
        .Field("_missionDetailUI", &Self::_missionDetailUI)
        .Field("_missionOpenParticleGroup", &Self::_missionOpenParticleGroup)
        .Method("OnClcickHomeBtn", &Self::OnClcickHomeBtn)
        .Method("OnClcickCurrentStageBtn", &Self::OnClcickCurrentStageBtn)
        .Method("OnClcickShareBtn", &Self::OnClcickShareBtn);
}

void MissionBottomIconUI::AppearAction() { _appearDisappearMoveObject->AppearAction(); }

void MissionBottomIconUI::DisAppearAction() { _appearDisappearMoveObject->DisAppearAction(); }

void MissionBottomIconUI::StartMissionOpenCheck() {
    // Stopping the old task first keeps a single loop, however often this is called.
    _openCheck.Stop();
    if (IsActiveAndEnabled()) _openCheck = StartTask(MissionOpenCheck());
}

Task MissionBottomIconUI::MissionOpenCheck() {
    while (IsActiveAndEnabled()) {
        _missionOpenParticleGroup->SetActive(!_isDisableMissionOpenParticleGroup && HasFreeStage());
        co_await WaitSecond::Get(1);
    }
}

void MissionBottomIconUI::SetMissionPop() {
    // This also closes the decoration UI, so it has to come before that UI is opened for the new
    // stage.
    AllCloseMissionPop();
    const int stageIndex = TakeNextStage();
    _missionDecorationUI->OpenPop(OffLineDataManager::Instance().MissionInfo().GetNextMissionIndex(), stageIndex);
    StageEvents::Entered.Report(stageIndex);
}

void MissionBottomIconUI::AllCloseMissionPop() {
    // The editor goes first, because closing it brings this bar back.
    _profilCahngePop->ClosePop();
    _missionMainPop->ClosePop();
    _missionDecorationUI->ClosePop(false);
    _missionDetailUI->ClosePop();
}

void MissionBottomIconUI::OnClcickHomeBtn() {
    // The state goes off before the popups close, so a menu refresh made during closing already
    // counts as being outside a mission.
    GlobalValueUtility::SetIsMissionState(false);
    AllCloseMissionPop();
}

void MissionBottomIconUI::OnClcickCurrentStageBtn() {
    FirebaseEventLog(FirebaseEvent::mission_btn_stage);
    // Only the day's count matters here. A stage left unfinished also needs the video once that
    // count is used up.
    if (HasFreeStage()) return SetMissionPop();

    FirebaseEventLog(FirebaseEvent::mission_stage_nottime_reward_view);
    RewardedVideo::Offer(this, "MISSION_POP_TIMECHECK_FALSE", [this] {
        FirebaseEventLog(FirebaseEvent::mission_stage_nottime_reward_done);
        SetMissionPop();
    });
}

void MissionBottomIconUI::OnClcickShareBtn() {
    // Hiding the sparkles is not enough, as MissionOpenCheck could switch them on again before the
    // picture is taken. The flag keeps them off until the result arrives.
    _isDisableMissionOpenParticleGroup = true;
    _missionOpenParticleGroup->SetActive(false);

    const auto captured = [this](bool success, const std::string& error) {
        // Cleared before the result is looked at, so a failed capture does not keep the sparkles
        // away. They return on the next pass of the loop, within about a second.
        _isDisableMissionOpenParticleGroup = false;
        // One button serves two pages, and the open detail page tells which event to log. It is
        // logged for failed captures too.
        FirebaseEventLog(_missionDetailUI->IsOpen() ? FirebaseEvent::mission_share_missiondetail
                                                    : FirebaseEvent::mission_share_missionmain);
        if (!success) return Notice::SaveFailed(error);
        PictureSharing::SaveAndShare(PictureFiles::GetTempFilePath());
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalTemp(OwnedBy(this, captured), true, true, true);
}

}  // namespace Vorn
