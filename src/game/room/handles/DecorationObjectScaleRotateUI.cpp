/*
 * Keeps two sliders and the selected thing in step, whichever side changes. Selecting a thing
 * stores it, sets the scale range, and turns its present scale and rotation into slider values. A
 * slider move, a button step or a new selection all end in the same two setters, which move the
 * slider and then write the resulting scale or rotation to the thing. The two ways to select clear
 * each other's target, so at most one is held.
 */
#include "game/room/handles/DecorationObjectScaleRotateUI.h"

#include <cmath>

#include "engine/ui/controls/Slider.h"
#include "game/avatar/AvatarController.h"
#include "game/room/DecorationObjectItemController.h"
#include "game/room/DecorationUIItemController.h"
#include "game/room/handles/TurnSlider.h"

namespace Vorn {

void DecorationObjectScaleRotateUI::Describe(Type<DecorationObjectScaleRotateUI>& type) {
    using Self = DecorationObjectScaleRotateUI;
    type.Field("_scaleSlider", &Self::_scaleSlider)
        .Field("_clcickAddScaleRate", &Self::_clcickAddScaleRate)
        .Field("_rotateSlider", &Self::_rotateSlider)
        .Field("_clcickAddRotateRate", &Self::_clcickAddRotateRate)
        .Field("_minRotate", &Self::_minRotate)
        .Field("_maxRotate", &Self::_maxRotate)
        .Field("_minUIRotate", &Self::_minUIRotate)
        .Field("_maxUIRotate", &Self::_maxUIRotate)
        .Field("_reverseGroup", &Self::_reverseGroup)
        .Method("OnClickPlusBtn", &Self::OnClickPlusBtn)
        .Method("OnPressPlusBtn", &Self::OnPressPlusBtn)
        .Method("OnClickMinusBtn", &Self::OnClickMinusBtn)
        .Method("OnPressMinusBtn", &Self::OnPressMinusBtn)
        .Method("OnClickLeftBtn", &Self::OnClickLeftBtn)
        .Method("OnPressLeftBtn", &Self::OnPressLeftBtn)
        .Method("OnClickRightBtn", &Self::OnClickRightBtn)
        .Method("OnPressRightBtn", &Self::OnPressRightBtn)
        .Method("OnClickReverse", &Self::OnClickReverse)
        .Method("OnClickReset", &Self::OnClickReset);
}

void DecorationObjectScaleRotateUI::OnCreate() {
    // User moves arrive through these signals, while the setters move the sliders without
    // notifying. Otherwise each setter would call itself again through its own signal.
    _scaleSlider->ValueChanged.Connect(this, &DecorationObjectScaleRotateUI::ChangeScaleSlidrValue);
    _rotateSlider->ValueChanged.Connect(this, &DecorationObjectScaleRotateUI::ChangeRotateSliderValue);
    Object().SetActive(false);
}

void DecorationObjectScaleRotateUI::SetSclaeRotateUI(bool enable, const DecorationObjectItemInfo* info, float minValue,
                                                     float maxValue) {
    // A copy of the info is held, so the caller's object need not outlive the call.
    _decorationItemInfo = info ? std::optional(*info) : std::nullopt;
    _decoUiController = {};
    // Must be cleared before the scale is shown, because GetScale reads it and would mirror a 3D
    // thing after a mirrored flat item.
    _isReverse = false;
    Show(enable, false, minValue, maxValue);
    if (!enable || !info) return;

    ShowScale(info->Scale().x);
    // The slider spans a whole turn, so an angle beyond its ends is wrapped. With ends of 0 and
    // 360, a y of -90 gives -0.25, wrapped to 0.75, which maps back to 270, the same turn. The
    // setter also writes the rotation to the thing, with x and z taken from the ends of the range.
    SetRotateSliderValue(SliderValueOfAngle(ToEuler(info->Rotation()).y, _minRotate.y, _maxRotate.y));
}

void DecorationObjectScaleRotateUI::SetUiSclaeRotateUI(bool enable, DecorationUIItemController* controller,
                                                       float minValue, float maxValue) {
    _decorationItemInfo.reset();
    _decoUiController = controller;
    Show(enable, true, minValue, maxValue);
    if (!enable || !controller) return;

    // The sign of x carries the mirroring and its size carries the scale. In a range of 1 to 2, an
    // x of -1.5 sets the flag and puts the slider at 0.5, from which GetScale gives -1.5 again.
    _isReverse = controller->Scale().x < 0;
    ShowScale(std::abs(controller->Scale().x));
    SetRotateSliderValue(SliderValueOfAngle(ToEuler(controller->Rotation()).z, _minUIRotate.z, _maxUIRotate.z));
}

bool DecorationObjectScaleRotateUI::IsSelected(const DecorationUIItemController& item) const {
    // Compares identity, not content. While a 3D thing is selected the reference is empty, so no
    // flat item matches.
    return _decoUiController.Get() == &item;
}

// Stores the range that ShowScale and GetScale work with, so it has to run before either of them.
void DecorationObjectScaleRotateUI::Show(bool enable, bool canReverse, float minValue, float maxValue) {
    _minScale = Vec3(minValue);
    _maxScale = Vec3(maxValue);
    _reverseGroup->SetActive(canReverse);
    Object().SetActive(enable);
}

void DecorationObjectScaleRotateUI::ShowScale(float scale) {
    const float range = _maxScale.x - _minScale.x;
    // An empty range, such as the 1 to 1 that Hide passes, would divide by zero. The slider then
    // rests at 0, which stands for the minimum.
    SetScaleSliderValue(range > 0 ? (scale - _minScale.x) / range : 0);
}

void DecorationObjectScaleRotateUI::SetScaleSliderValue(float value) {
    _scaleSlider->SetValueWithoutNotify(value);
    // The scale is read back from the slider instead of being computed from the argument, so the
    // thing matches what the slider holds.
    if (_decorationItemInfo) _decorationItemInfo->SetScale(GetScale());
    if (_decoUiController) _decoUiController->SetScale(GetScale());
}

void DecorationObjectScaleRotateUI::SetRotateSliderValue(float value) {
    _rotateSlider->SetValueWithoutNotify(value);
    if (_decorationItemInfo) _decorationItemInfo->SetRotation(GetRotate());
    if (_decoUiController) _decoUiController->SetRotation(GetUIRotate());
}

Vec3 DecorationObjectScaleRotateUI::GetScale() const {
    // The slider value is a fraction of the range: 0.25 between 1 and 3 gives 1.5.
    const Vec3 scale = glm::mix(_minScale, _maxScale, _scaleSlider->GetValue());
    return _isReverse ? Vec3(-scale.x, scale.y, 0) : scale;
}

Quat DecorationObjectScaleRotateUI::GetRotate() const {
    return FromEuler(glm::mix(_minRotate, _maxRotate, _rotateSlider->GetValue()));
}

Quat DecorationObjectScaleRotateUI::GetUIRotate() const {
    return FromEuler(glm::mix(_minUIRotate, _maxUIRotate, _rotateSlider->GetValue()));
}

// The change is a fraction of the slider, not a scale. A step of 0.1 in a range of 1 to 3 alters
// the scale by 0.2.
void DecorationObjectScaleRotateUI::StepScale(float change) { SetScaleSliderValue(_scaleSlider->GetValue() + change); }

void DecorationObjectScaleRotateUI::StepRotate(float change) {
    SetRotateSliderValue(_rotateSlider->GetValue() + change);
}

void DecorationObjectScaleRotateUI::OnClickReverse() {
    if (!_decoUiController) return;
    _decoUiController->SetReverse();
    // Read back after the item has flipped itself, so that the next slider move keeps the
    // mirroring.
    _isReverse = _decoUiController->Scale().x <= 0;
}

void DecorationObjectScaleRotateUI::OnClickReset() {
    // The selected thing resets itself; this method moves no slider. A 3D selection is tried as a
    // decoration first, then as an avatar.
    if (_decoUiController) return _decoUiController->SetReset();
    if (!_decorationItemInfo) return;
    if (DecorationObjectItemController* item = _decorationItemInfo->DecorationObject()) return item->SetReset();
    if (AvatarController* avatar = _decorationItemInfo->AvatarObject()) avatar->SetReset();
}

}  // namespace Vorn
