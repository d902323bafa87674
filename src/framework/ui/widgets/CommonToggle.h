#pragma once

#include "framework/events/EventDelegateList.h"
#include "framework/ui/widgets/SoundToggle.h"

namespace Vorn::UI {

/// A toggle that runs bound callbacks when it goes on and off, and when it is held.
class CommonToggle : public SoundToggle {
public:
    static void Describe(Type<CommonToggle>& type);

    /// Runs the callbacks of that state. A change that they make runs none.
    void onValueCahanged(bool isOn);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    EventDelegateList onSelected;
    EventDelegateList onUnselected;
    bool isSendEvent = true;
    /// A press of so many seconds runs `onLongClick` and does not flip the toggle.
    float LongClickDuration = 1;
    EventDelegateList onLongClick;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task TurnOnInGroup();
    Task AwaitLongClick(PointerEvent event);

    TaskHandle _longClick;
};

}  // namespace Vorn::UI
