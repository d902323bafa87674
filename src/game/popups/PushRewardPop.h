#pragma once

#include "data/tables/rows/LocalPushRewardCSVData.h"
#include "engine/render/sprite/Sprite.h"
#include "framework/behaviour/SceneSingleton.h"
#include "game/popups/RewardPopUp.h"

namespace Vorn {

/// Shows the gift for coming back, which the main scene has granted already.
class PushRewardPop final : public SceneSingleton<PushRewardPop, RewardPopUp> {
public:
    static void Describe(Type<PushRewardPop>& type);
    PushRewardPop() : SceneSingleton(5) {}

    /// Opens, and waits until it is closed.
    Task CheckOpenPop(LocalPushRewardCSVData pushRewardData);
    void OpenPop(const LocalPushRewardCSVData& pushRewardData);
    void ClosePop();
    void ClosePopUp(bool /*isUnconditional*/) override { ClosePop(); }
    void OnClickRewardBtn() { ClosePop(); }

    static Asset<Sprite> GetThumbnailSprite(LocalPushRewardType type, int index);

private:
    // Optional. No gift is a ticket, so a window that has these hides them.
    Ref<SceneObject> _ticketImage;
    Ref<SceneObject> _ticketCountGroup;
    Ref<SceneObject> _ticketCountText;
    Ref<Image> _otherImage;
    Ref<SceneObject> _rotateObject;
};

}  // namespace Vorn
