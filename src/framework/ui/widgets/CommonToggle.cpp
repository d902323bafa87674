/*
 * Turns a toggle's pointer and value events into bound callbacks. Value changes arrive at
 * onValueCahanged, which is connected at creation. A press starts a timed task and the release
 * stops it; if the time runs out first, the task ends the press itself and runs onLongClick.
 */
#include "framework/ui/widgets/CommonToggle.h"

#include "engine/ui/input/EventSystem.h"
#include "framework/util/WaitSecond.h"

namespace Vorn::UI {

void CommonToggle::Describe(Type<CommonToggle>& type) {
    type.Base<SoundToggle>()
        .Field("onSelected", &CommonToggle::onSelected)
        .Field("onUnselected", &CommonToggle::onUnselected)
        .Field("isSendEvent", &CommonToggle::isSendEvent)
        .Field("LongClickDuration", &CommonToggle::LongClickDuration)
        .Field("onLongClick", &CommonToggle::onLongClick);
}

void CommonToggle::OnCreate() { ValueChanged.Connect(this, &CommonToggle::onValueCahanged); }

void CommonToggle::OnEnable() {
    SoundToggle::OnEnable();
    if (!isOnDefault) return;
    if (Group()) {
        StartTask(TurnOnInGroup());
    } else {
        SetOn(true);
    }
}

// By the end of the frame the others that are shown with it have joined the group.
Task CommonToggle::TurnOnInGroup() {
    co_await EndOfFrame();
    if (IsOn() && Group()) Group()->NotifyToggleOn(*this);
    SetOn(true);
}

void CommonToggle::onValueCahanged(bool isOn) {
    // The flag is down while the callbacks run, so a change they make returns here. If it was down
    // beforehand, it stays down.
    if (!std::exchange(isSendEvent, false)) return;
    (isOn ? onSelected : onUnselected).Execute();
    isSendEvent = true;
}

void CommonToggle::OnPointerDown(const PointerEvent& event) {
    SoundToggle::OnPointerDown(event);
    _longClick.Stop();
    if (IsUsable()) _longClick = StartTask(AwaitLongClick(event));
}

void CommonToggle::OnPointerUp(const PointerEvent& event) {
    SoundToggle::OnPointerUp(event);
    _longClick.Stop();
}

Task CommonToggle::AwaitLongClick(PointerEvent event) {
    co_await WaitSecond::Get(LongClickDuration);
    EventSystem::Instance().ClearPressTarget();
    // The base version is called because this class's own would stop _longClick, which is this
    // very task, before onLongClick runs.
    SoundToggle::OnPointerUp(event);
    onLongClick.Execute();
}

}  // namespace Vorn::UI
