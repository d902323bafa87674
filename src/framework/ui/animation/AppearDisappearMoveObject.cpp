/*
 * Slides a panel between its shown and hidden places and keeps the scene's list of appeared panels
 * in step. Both actions go through SlideTo, which takes the origin if needed, changes the state
 * and then starts the tween. The state changes at the start of a slide, not at its end, so
 * IsAppear is already true while the panel still moves in.
 */
#include "framework/ui/animation/AppearDisappearMoveObject.h"

#include "engine/tween/Tweens.h"
#include "framework/scenes/SceneBase.h"
#include "framework/util/CommonUtility.h"

namespace Vorn {

void AppearDisappearMoveObject::Describe(Type<AppearDisappearMoveObject>& type) {
    using Self = AppearDisappearMoveObject;
    type.Field("_disAppearPosition", &Self::_disAppearPosition)
        .Field("_tweenType", &Self::_tweenType)
        .Field("_defaultMoveTime", &Self::_defaultMoveTime)
        .Field("_startDisAppear", &Self::_startDisAppear)
        .Field("_directOnOffObj", &Self::_directOnOffObj)
        .Field("_ignoreTimeScale", &Self::_ignoreTimeScale)
        .Method("Appear", &Self::Appear)
        .Method("DisAppear", &Self::DisAppear);
}

// On the first frame, or at a call that comes before it.
void AppearDisappearMoveObject::TakeOrigin() {
    // The origin is taken only once; later the panel may be displaced, and reading it again would
    // shift both ends of the slide.
    if (_originePos) return;
    _originePos = Object().LocalPosition();
    if (!_startDisAppear) return;
    Object().SetLocalPosition(*_originePos + _disAppearPosition);
    // With this state the first DisAppear does nothing. Without _startDisAppear the state stays
    // None, so either action can run first.
    SetState(MoveObjectState::Disappear);
}

void AppearDisappearMoveObject::AppearAction(float actionTime, float delayTime, Action doneCallback) {
    SlideTo(MoveObjectState::Appear, actionTime, delayTime, std::move(doneCallback));
}

void AppearDisappearMoveObject::DisAppearAction(float actionTime, float delayTime, Action doneCallback) {
    SlideTo(MoveObjectState::Disappear, actionTime, delayTime, std::move(doneCallback));
}

void AppearDisappearMoveObject::SlideTo(MoveObjectState state, float actionTime, float delayTime, Action doneCallback) {
    // Comes before the state test, because it may itself set the state to Disappear.
    TakeOrigin();
    if (_state == state) return;
    SetState(state);
    CommonUtility::SetActive(_directOnOffObj, IsAppear());

    const Vec3 shown = *_originePos;
    const Vec3 hidden = shown + _disAppearPosition;
    // With an origin of (10, 0, 0) and an offset of (0, -200, 0), appearing runs from (10, -200,
    // 0) to (10, 0, 0). Only a time of exactly -1 selects the default; 0 is passed on as it is.
    TweenAction(Object(), IsAppear() ? hidden : shown, IsAppear() ? shown : hidden,
                actionTime == DefaultTime ? _defaultMoveTime : actionTime, delayTime, std::move(doneCallback));
}

void AppearDisappearMoveObject::SetState(MoveObjectState state) {
    _state = state;
    if (state == MoveObjectState::Appear) AddInterface();
    if (state == MoveObjectState::Disappear) RemoveInterface();
}

void AppearDisappearMoveObject::TweenAction(SceneObject& object, Vec3 start, Vec3 end, float duration, float delay,
                                            Action doneCallback) {
    const auto arrive = [&object, end, done = std::move(doneCallback)] {
        // Sets the exact end before the callback runs, so the callback sees the final position.
        object.SetLocalPosition(end);
        if (done) done();
    };
    // Placed at once, so the object waits at the start during a delay.
    object.SetLocalPosition(start);
    // Two slides must not move the object at the same time.
    _slide.Cancel();
    _slide = Tweens::LocalMove(object, end, duration).SetDelay(delay).SetEase(_tweenType).OnComplete(arrive);
    _slide.UseRealTime(_ignoreTimeScale).EndWith(this);
}

void AppearDisappearMoveObject::AddInterface() {
    if (SceneBase* scene = SceneBase::Current()) scene->AddAppearDisappear(this);
}

void AppearDisappearMoveObject::RemoveInterface() {
    if (SceneBase* scene = SceneBase::Current()) scene->RemoveAppearDisappear(this);
}

}  // namespace Vorn
