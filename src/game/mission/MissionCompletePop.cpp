/*
 * Shows the finished stage's picture and lets the player go back to it, post it or share it.
 * OpenPop keeps the picture and its numbers in members that the buttons read later, and ClosePop
 * drops only the picture. Anything that needs the picture must therefore run before ClosePop,
 * while the mission and stage numbers still hold afterwards. Posting writes the picture file and
 * the mission record as one step, and only then moves on to the pages that show the post.
 */
#include "game/mission/MissionCompletePop.h"

#include "data/saves/OffLineDataManager.h"
#include "data/saves/pictures/PictureBackup.h"
#include "data/saves/pictures/PictureFiles.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "framework/util/TimeUtility.h"
#include "game/capture/PictureSharing.h"
#include "game/mission/MissionDecorationUI.h"
#include "game/mission/MissionMainPop.h"
#include "game/mission/MissionTopUI.h"
#include "game/mission/StageEvents.h"
#include "game/mission/posts/MissionDetailUI.h"
#include "game/popups/ReviewPop.h"
#include "services/Notice.h"

namespace Vorn {

void MissionCompletePop::Describe(Type<MissionCompletePop>& type) {
    using Self = MissionCompletePop;
    type.Base<PopUp>()
        .Field("_missionThumbnailImage", &Self::_missionThumbnailImage)
        .Field("_missionThumbnailStarScale", &Self::_missionThumbnailStarScale)
        .Field("_missionThumbnailAniTime", &Self::_missionThumbnailAniTime)
        .Field("_thumbnailTweenType", &Self::_thumbnailTweenType)
        .Field("_modifyImage", &Self::_modifyImage)
        .Field("_missionMainPop", &Self::_missionMainPop)
        .Field("_missionDecorationUI", &Self::_missionDecorationUI)
        .Field("_missionDetailUI", &Self::_missionDetailUI)
        .Field("_missionTopUI", &Self::_missionTopUI)
        .Method("OnClickModifyBtn", &Self::OnClickModifyBtn)
        .Method("OnClickSaveBtn", &Self::OnClickSaveBtn)
        .Method("OnClcickShareBtn", &Self::OnClcickShareBtn);
}

void MissionCompletePop::OpenPop(Bitmap picture, int missionIndex, int stageIndex, std::int64_t likeValue) {
    _picture = std::move(picture);
    _currentMissionIndex = missionIndex;
    _currentStageIndex = stageIndex;
    _currentLikeValue = likeValue;
    // The sprite is made from the member, because the parameter was moved from above.
    _missionThumbnailImage->SetSprite(Sprite::FromBitmap(_picture));

    _uiGroup->SetActive(true);
    ThumbnailAnimation();
    AddPopUpIInterface();
    _missionTopUI->EnableUI(false);
}

void MissionCompletePop::ClosePop() {
    Hide();
    _missionTopUI->EnableUI(true);
    _picture = {};
    _missionThumbnailImage->SetSprite(nullptr);
}

void MissionCompletePop::ThumbnailAnimation() {
    const auto show = [this](float progress) {
        // Progress may pass 1 with an easing that overshoots, so the alpha is capped while the
        // scale is not. From a start scale of 2, progress 0.5 gives scale 1.5 and alpha 0.5, and
        // progress 1.1 gives scale 0.9 and alpha 1.
        _missionThumbnailImage->SetColor({1, 1, 1, std::min(progress, 1.0F)});
        _missionThumbnailImage->Object().SetLocalScale(Vec3(std::lerp(_missionThumbnailStarScale, 1.0F, progress)));
    };
    _modifyImage->SetActive(false);
    // Sets the clear, start-sized picture at once, so it is not seen at full size before the
    // tween's first step.
    show(0);
    _drop.Cancel();
    _drop =
        Tweens::Value(this, 0.0F, 1.0F, _missionThumbnailAniTime, show).SetEase(_thumbnailTweenType).OnComplete([this] {
            _modifyImage->SetActive(true);
        });
}

void MissionCompletePop::OnClickModifyBtn() {
    ClosePop();
    StageEvents::WentBack.Report(_currentStageIndex);
}

void MissionCompletePop::OnClickSaveBtn() {
    // A failed save leaves the popup open with its picture, so the player can try again.
    if (!SavePost()) return Notice::SaveFailed();

    _missionDecorationUI->ClosePop(false);
    ClosePop();
    _missionMainPop->OpenPop();
    _missionDetailUI->OpenPop(_currentMissionIndex);
    // Last, so that the request is also the newest on the stack that the back key closes.
    ReviewPop::CheckReviewPop(ReviewPopCheckState::MissionComplete);
    StageEvents::Posted.Report(_currentStageIndex);
}

bool MissionCompletePop::SavePost() const {
    const auto file = PictureFiles::GetMissionThumbnailPath(_currentMissionIndex);
    PictureBackup backup(file);
    // The picture is written first, and a failure here leaves the mission record untouched.
    if (!PictureFiles::SaveScreenShotLocal(_picture, file)) return false;

    const bool saved = OffLineDataManager::Instance().TryChange<LocalMissionData>([this](LocalMissionData& missions) {
        // Past midnight, yesterday's posts would get today's date and use up its free stages.
        missions.MissionEventInitializeCheck();
        ++missions.TodayClearMissionCount;
        // Marks the stage as finished, so the next one is drawn afresh and not resumed.
        missions.UnfinishedRandomStageIndex = 0;
        missions.AddClearMissionData(_currentMissionIndex, _currentStageIndex, _currentLikeValue);
        missions.SetLastMissionEventClearTime(TimeUtility::GetCurrentTime());
    });
    // The backup is committed only when both the picture and the record are saved. It was made
    // before the write, while any earlier file of that number was still in place.
    if (saved) backup.Commit();
    return saved;
}

void MissionCompletePop::OnClcickShareBtn() {
    const auto file = PictureFiles::GetMissionThumbnailPath(_currentMissionIndex);
    // A record that cannot be saved may be one that could not be read, and one of its posts may have this number.
    if (!OffLineDataManager::Instance().SaveMissionInfoData() || !PictureFiles::SaveScreenShotLocal(_picture, file))
        return Notice::SaveFailed();

    // Reached only when the record and then the picture were saved. Sharing adds no post and
    // leaves the day's count alone, and the popup stays open.
    PictureSharing::SaveAndShare(file);
    StageEvents::Shared.Report(_currentStageIndex);
}

}  // namespace Vorn
