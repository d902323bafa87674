#pragma once

#include "framework/popups/PopUp.h"

namespace Vorn {

/// Base of the popups that the game opens by itself to give something, in front of a turning ray.
class RewardPopUp : public PopUp {
public:
    static void Describe(Type<RewardPopUp>& type);

protected:
    explicit RewardPopUp(float rotateTime) : _rotateTime(rotateTime) {}

    void StartRay(SceneObject& ray);
    void StopRay() { _rotateTween.Cancel(); }
    /// Also ends when the popup's scene does, since the waiting task may be hosted elsewhere.
    static Task UntilClosed(Ref<RewardPopUp> popUp);

private:
    Vec3 _rotateAxis{0, 0, -1};
    float _rotateValue = 360;  // Degrees in each _rotateTime.
    float _rotateTime;
    Tween _rotateTween;
};

}  // namespace Vorn
