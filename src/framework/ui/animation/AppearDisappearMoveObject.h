#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/behaviour/CommonBehaviour.h"
#include "framework/scenes/IAppearDisappearObject.h"

namespace Vorn {

enum class MoveObjectState { None, Appear, Disappear };

/// A panel that slides between the place that the scene data gives it and one `_disAppearPosition` away.
class AppearDisappearMoveObject final : public CommonBehaviour, public IAppearDisappearObject {
public:
    /// As a slide's time, this means `_defaultMoveTime`.
    static constexpr float DefaultTime = -1;

    static void Describe(Type<AppearDisappearMoveObject>& type);

    /// Neither does anything, or calls back, when the panel is in that state already.
    void AppearAction(float actionTime = DefaultTime, float delayTime = 0, Action doneCallback = {});
    void DisAppearAction(float actionTime = DefaultTime, float delayTime = 0, Action doneCallback = {});
    /// Joins or leaves the scene's list, and moves nothing.
    void SetState(MoveObjectState state);
    /// Puts the object at `start` and slides it to `end`, both local. A slide that is still under way is dropped, with
    /// its callback.
    void TweenAction(SceneObject& object, Vec3 start, Vec3 end, float duration, float delay, Action doneCallback);

    bool IsAction() const { return _slide.IsRunning(); }
    bool IsAppear() const { return _state == MoveObjectState::Appear; }
    float DuRationTime() const { return _defaultMoveTime; }

    float DurationTime() const override { return _defaultMoveTime; }
    void AddInterface() override;
    void RemoveInterface() override;
    void DisAppear(bool /*isUnconditional*/ = false) override { DisAppearAction(); }

private:
    void OnStart() override { TakeOrigin(); }
    void TakeOrigin();
    void Appear() { AppearAction(); }
    void SlideTo(MoveObjectState state, float actionTime, float delayTime, Action doneCallback);

    Vec3 _disAppearPosition;
    Ease _tweenType = Ease::Linear;
    float _defaultMoveTime = 0.2F;
    bool _startDisAppear = false;
    std::vector<Ref<SceneObject>> _directOnOffObj;  // Shown and hidden at the start of a slide.
    bool _ignoreTimeScale = false;

    std::optional<Vec3> _originePos;
    MoveObjectState _state = MoveObjectState::None;
    Tween _slide;
};

}  // namespace Vorn
