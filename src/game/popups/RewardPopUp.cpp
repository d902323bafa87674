/*
 * Turns a ray object for as long as a reward popup wants it, and gives waiting tasks a
 * frame-by-frame check for the popup's closing.
 */
#include "game/popups/RewardPopUp.h"

#include "engine/tween/Tweens.h"

namespace Vorn {

void RewardPopUp::Describe(Type<RewardPopUp>& type) {
    type.Base<PopUp>()
        .Field("_rotateAxis", &RewardPopUp::_rotateAxis)
        .Field("_rotateValue", &RewardPopUp::_rotateValue)
        .Field("_rotateTime", &RewardPopUp::_rotateTime);
}

void RewardPopUp::StartRay(SceneObject& ray) {
    // Cancels a turn left from an earlier opening before its handle is replaced.
    StopRay();
    _rotateTween = Tweens::Turn(ray, _rotateAxis, _rotateValue, _rotateTime).Repeat();
}

Task RewardPopUp::UntilClosed(Ref<RewardPopUp> popUp) {
    while (popUp && popUp->IsOpen()) co_await EndOfFrame();
}

}  // namespace Vorn
