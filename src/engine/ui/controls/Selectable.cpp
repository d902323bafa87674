/*
 * Keeps held and hovered flags from the pointer events and shows the resulting state on a graphic.
 * Each change sets its flag first and then calls ShowState, which works out the look afresh from
 * all the flags. A finger that slides off ends the pressed look, and sliding back while held
 * restores it.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/render/sprite/Sprite.h"

namespace Vorn {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::_interactable)
        .Field("target", &Selectable::_target)
        .Field("pressedColor", &Selectable::_pressedColor)
        .Field("disabledColor", &Selectable::_disabledColor)
        .Field("pressedSprite", &Selectable::_pressedSprite)
        .Field("disabledSprite", &Selectable::_disabledSprite)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _held = true;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _held = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _hovered = false;
    ShowState();
}

void Selectable::OnEnable() { ShowState(); }

void Selectable::OnDisable() {
    // Cleared so that the control does not look pressed when it is enabled again.
    _held = _hovered = false;
    ShowState();
}

void Selectable::ShowState() {
    Graphic* target = _target ? _target.Get() : GetComponent<Graphic>();
    if (!target) return;
    const bool normal = _interactable && !IsPressed();
    // Not interactable wins over pressed.
    const Asset<Sprite> sprite = normal ? nullptr : _interactable ? _pressedSprite : _disabledSprite;
    if (auto* image = dynamic_cast<Image*>(target)) image->SetOverrideSprite(sprite);
    // A sprite for the state replaces its colour, so the tint is then white.
    target->SetTint(normal || sprite ? Color::White() : _interactable ? _pressedColor : _disabledColor);
}

}  // namespace Vorn
