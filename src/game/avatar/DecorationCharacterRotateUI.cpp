/*
 * Turns the doll by using the slider's value as the weight between two Euler angles. Drags arrive
 * through ValueChanged and arrow steps through Step, and both end in SetRotateSliderValue, which
 * writes the slider first and then turns the doll to what the slider now reads.
 */
#include "game/avatar/DecorationCharacterRotateUI.h"

#include "engine/ui/controls/Slider.h"
#include "game/avatar/AvatarController.h"
#include "game/room/handles/TurnSlider.h"

namespace Vorn {

void DecorationCharacterRotateUI::Describe(Type<DecorationCharacterRotateUI>& type) {
    using Self = DecorationCharacterRotateUI;
    type.Field("_rotateSlider", &Self::_rotateSlider)
        .Field("_clcickAddRotateRate", &Self::_clcickAddRotateRate)
        .Field("_minRotate", &Self::_minRotate)
        .Field("_maxRotate", &Self::_maxRotate)
        .Method("OnClickLeftBtn", &Self::OnClickLeftBtn)
        .Method("OnPressLeftBtn", &Self::OnPressLeftBtn)
        .Method("OnClickRightBtn", &Self::OnClickRightBtn)
        .Method("OnPressRightBtn", &Self::OnPressRightBtn);
}

void DecorationCharacterRotateUI::OnCreate() {
    Object().SetActive(false);
    _rotateSlider->ValueChanged.Connect(this, &DecorationCharacterRotateUI::ChangeRotateSliderValue);
}

// The avatar is stored even when hiding, so a null passed here stops later changes from turning
// the former doll.
void DecorationCharacterRotateUI::SetCharacterRotateUI(bool enable, AvatarController* avatarController) {
    Object().SetActive(enable);
    _avatarController = avatarController;
    if (!enable || !avatarController) return;

    SetRotateSliderValue(SliderValueOfAngle(ToEuler(avatarController->CurrentRotate()).y, _minRotate.y, _maxRotate.y));
}

void DecorationCharacterRotateUI::SetRotateSliderValue(float value) {
    // Set without notifying, because this also runs as the ValueChanged handler and would
    // otherwise call itself again.
    _rotateSlider->SetValueWithoutNotify(value);
    if (_avatarController) _avatarController->SetCurrentRotate(GetRotate());
}

Quat DecorationCharacterRotateUI::GetRotate() const {
    // With y ends of -180 and 180, a slider value of 0.25 gives -90.
    return FromEuler(glm::mix(_minRotate, _maxRotate, _rotateSlider->GetValue()));
}

void DecorationCharacterRotateUI::Step(float change) { SetRotateSliderValue(_rotateSlider->GetValue() + change); }

}  // namespace Vorn
