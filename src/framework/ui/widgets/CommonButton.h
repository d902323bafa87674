#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "framework/events/EventDelegateList.h"
#include "framework/sound/FXSound.h"

namespace Vorn::UI {

enum class ClickAnimationType { None, Default };
VORN_ENUM(ClickAnimationType, None, Default)

/// The game's button: it clicks, bounces and runs `_onClickEvent`. It can ignore a quick second tap, and can ask for
/// the network or a finished login, explaining in a message box when that is missing.
class CommonButton : public Button {
public:
    static void Describe(Type<CommonButton>& type);

    EventDelegateList& OnClickEvent() { return _onClickEvent; }

    /// Runs once when a press has lasted so many seconds. Letting go still clicks.
    EventDelegateList& onLongClick() { return _onLongClick; }
    float LongClickDuration() const { return _longClickDuration; }
    void SetLongClickDuration(float seconds) { _longClickDuration = seconds; }

    /// Runs every so many seconds for as long as it is held.
    EventDelegateList& onPress() { return _onPress; }
    float PressCheckDuration() const { return _pressCheckDuration; }
    void SetPressCheckDuration(float seconds) { _pressCheckDuration = seconds; }

    /// The bounce, which ends at scale 1.
    void ClickAnimation(ClickAnimationType type, SceneObject& object) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    /// The description key of the reason why a click cannot go on; null when it can.
    const char* Refusal() const;
    Task AwaitLongClick();
    Task RepeatPress();
    void EndPress();

    EventDelegateList _onClickEvent;
    FXSound _clickSound = FXSound::Btn_Click;
    float _clickSoundVolume = 1;
    ClickAnimationType _animationType = ClickAnimationType::Default;
    std::vector<Ref<SceneObject>> _animationObjList;
    Vec3 firstScale{0.9F, 0.9F, 1};
    Vec3 secondScale{0.98F, 0.98F, 1};
    bool _useClickDelay = false;
    float _clickDelayTime = 0.5F;
    bool _onlineCheck = false;
    bool _loginDoneCheck = false;
    float _longClickDuration = 1;
    EventDelegateList _onLongClick;
    float _pressCheckDuration = 1;
    EventDelegateList _onPress;

    double _clickTime = 0;  // The real time of the last click that was accepted.
    TaskHandle _longClick;
    TaskHandle _press;
};

}  // namespace Vorn::UI
