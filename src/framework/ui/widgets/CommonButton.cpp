/*
 * Handles a button's click, long click and repeated press. A press starts two tasks, one for the
 * single long click and one for the repeats; release, disabling or a new press stops both through
 * EndPress. A click passes the delay check, then gives its sound and bounce, then may be refused
 * with a message, and only after that reaches the base button and _onClickEvent.
 */
#include "framework/ui/widgets/CommonButton.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/root/GameLink.h"
#include "framework/root/GameManager.h"
#include "framework/root/NetworkReachabilityState.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "framework/util/WaitSecond.h"

namespace Vorn::UI {

void CommonButton::Describe(Type<CommonButton>& type) {
    using Self = CommonButton;
    type.Base<Button>()
        .Field("_onClickEvent", &Self::_onClickEvent)
        .Field("_clickSound", &Self::_clickSound)
        .Field("_clickSoundVolume", &Self::_clickSoundVolume)
        .Field("_animationType", &Self::_animationType)
        .Field("_animationObjList", &Self::_animationObjList)
        .Field("firstScale", &Self::firstScale)
        .Field("secondScale", &Self::secondScale)
        .Field("_useClickDelay", &Self::_useClickDelay)
        .Field("_clickDelayTime", &Self::_clickDelayTime)
        .Field("_onlineCheck", &Self::_onlineCheck)
        .Field("_loginDoneCheck", &Self::_loginDoneCheck)
        .Field("_longClickDuration", &Self::_longClickDuration)
        .Field("_onLongClick", &Self::_onLongClick)
        .Field("_pressCheckDuration", &Self::_pressCheckDuration)
        .Field("_onPress", &Self::_onPress);
}

void CommonButton::OnPointerClick(const PointerEvent& event) {
    // With a delay of 0.5 and a click at 10.0, one at 10.3 is dropped and one at 10.5 goes on. A
    // dropped click does not move _clickTime, so quick tapping cannot lock the button.
    if (_useClickDelay && Time::RealNow() < _clickTime + _clickDelayTime) return;
    _clickTime = Time::RealNow();

    if (IsInteractable()) {
        SoundManager::Instance().Play(_clickSound, _clickSoundVolume);
        for (const auto& object : _animationObjList) ClickAnimation(_animationType, *object);
    }
    if (const char* reason = Refusal()) {
        MessageBoxUtility::MessageBoxConfirm(GameLink::Instance().GetDescription(reason));
        return;
    }
    Button::OnPointerClick(event);
    // Asked anew after the base handler, so a button that has been switched off by then does not
    // run the event.
    if (IsInteractable()) _onClickEvent.Execute();
}

const char* CommonButton::Refusal() const {
    if (_onlineCheck && !GameManager::NetworkState().IsOnLine()) return "OFFLINE_MSG_02";
    if (_loginDoneCheck && !GameLink::Instance().IsLoginDone()) return "MSG_DISABLE_NOT_SYNCHRONIZED";
    return nullptr;
}

void CommonButton::ClickAnimation(ClickAnimationType type, SceneObject& object) const {
    if (type == ClickAnimationType::None) return;
    // Three tweens in a row, held apart by their delays: firstScale to 1 until 0.3, to secondScale
    // until 0.4, and back to 1 until 0.5 seconds. A changed duration needs the later delays
    // changed too.
    Tweens::Scale(object, Vec3(1), 0.3F).From(firstScale).UseRealTime();
    Tweens::Scale(object, secondScale, 0.1F).SetDelay(0.3F).UseRealTime();
    Tweens::Scale(object, Vec3(1), 0.1F).SetDelay(0.4F).UseRealTime();
}

void CommonButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    EndPress();
    if (!IsUsable()) return;
    _longClick = StartTask(AwaitLongClick());
    _press = StartTask(RepeatPress());
}

void CommonButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    EndPress();
}

// A disabled button does not hear the finger leave.
void CommonButton::OnDisable() {
    Button::OnDisable();
    EndPress();
}

Task CommonButton::AwaitLongClick() {
    co_await WaitSecond::Get(_longClickDuration);
    _onLongClick.Execute();
}

Task CommonButton::RepeatPress() {
    // Goes on until EndPress stops it; with 1 second, _onPress runs at about 1, 2 and 3 seconds,
    // not at the touch itself.
    for (;;) {
        co_await WaitSecond::Get(_pressCheckDuration);
        _onPress.Execute();
    }
}

void CommonButton::EndPress() {
    _longClick.Stop();
    _press.Stop();
}

}  // namespace Vorn::UI
