#pragma once

#include <cstdint>

#include "engine/image/Bitmap.h"
#include "framework/popups/PopUp.h"

namespace Vorn {

class MissionDecorationUI;
class MissionDetailUI;
class MissionMainPop;
class MissionTopUI;

/// Shows a finished stage's picture, to be posted, shared or worked on some more. The stage stays open below it.
class MissionCompletePop final : public PopUp {
public:
    static void Describe(Type<MissionCompletePop>& type);

    void OpenPop(Bitmap picture, int missionIndex, int stageIndex, std::int64_t likeValue);
    void ClosePop();
    void ClosePopUp(bool /*isUnconditional*/ = false) override { OnClickModifyBtn(); }

    /// The picture drops into its frame.
    void ThumbnailAnimation();

    void OnClickModifyBtn();
    /// Posts and ends the stage. When that cannot be saved she is told, and everything stays as it is.
    void OnClickSaveBtn();
    /// Posts nothing.
    void OnClcickShareBtn();

private:
    [[nodiscard]] bool SavePost() const;

    Ref<Image> _missionThumbnailImage;
    float _missionThumbnailStarScale = 2;
    float _missionThumbnailAniTime = 0.3F;
    Ease _thumbnailTweenType = Ease::Linear;
    Ref<SceneObject> _modifyImage;
    Ref<MissionMainPop> _missionMainPop;
    Ref<MissionDecorationUI> _missionDecorationUI;
    Ref<MissionDetailUI> _missionDetailUI;
    Ref<MissionTopUI> _missionTopUI;

    Bitmap _picture;
    int _currentMissionIndex = 0;
    int _currentStageIndex = 0;
    std::int64_t _currentLikeValue = 0;
    Tween _drop;
};

}  // namespace Vorn
