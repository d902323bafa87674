#include "framework/popups/TweenAnimationUtility.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"

namespace Vorn::TweenAnimationUtility {

namespace {

void Dim(const Ref<Image>& bg, float alpha, float share) {
    if (bg) bg->SetAlpha((alpha == 0 ? POP_MAX_ALPHA_VALUE : alpha) * share);
}

}  // namespace

Tween OpenPopUpTween(SceneObject* uiGroup, Image* bg, float alpha, Action doneCallback, float durationTime,
                     Ease easeType) {
    if (!uiGroup) return {};
    const auto show = [uiGroup, backdrop = Ref(bg), alpha](float share) {
        Dim(backdrop, alpha, share);
        uiGroup->SetLocalScale(Vec3(share));
    };
    show(0);
    uiGroup->SetActive(true);
    if (bg) bg->Object().SetActive(true);
    return Tweens::Value(uiGroup, 0.0F, 1.0F, durationTime, show)
        .SetEase(easeType)
        .UseRealTime()
        .OnComplete(std::move(doneCallback));
}

Tween ClosePopUpTween(SceneObject* uiGroup, Image* bg, float alpha, Action doneCallback, float durationTime,
                      Ease easeType) {
    if (!uiGroup) return {};
    const Ref<Image> backdrop = bg;
    const auto fade = [backdrop, alpha](float share) { Dim(backdrop, alpha, share); };
    const auto hide = [uiGroup, backdrop, done = std::move(doneCallback)] {
        uiGroup->SetActive(false);
        if (backdrop) backdrop->Object().SetActive(false);
        if (done) done();
    };
    uiGroup->SetActive(false);
    return Tweens::Value(uiGroup, 1.0F, 0.0F, durationTime, fade).SetEase(easeType).UseRealTime().OnComplete(hide);
}

Tween ClockRotateTween(SceneObject& rotateObject) {
    const Vec3 clockwise{0, 0, -1};
    const auto quiver = [&rotateObject, clockwise] {
        Tweens::Turn(rotateObject, clockwise, SECOND_HAN_ROTATE_PINGPONG_ANGLE,
                     SECOND_HAN_ROTATE_PINGPONG_DURATION_TIME)
            .SetEase(Ease::PingPong)
            .Repeat(PINGPONG_LOOP_COUNT)
            .OnComplete([&rotateObject, rest = rotateObject.LocalRotation()] { rotateObject.SetLocalRotation(rest); });
    };
    return Tweens::Turn(rotateObject, clockwise, SECOND_HAN_ROTATE_ANGLE, SECOND_HAN_ROTATE_TIME).OnComplete(quiver);
}

}  // namespace Vorn::TweenAnimationUtility
