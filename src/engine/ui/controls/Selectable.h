#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/PointerHandlers.h"

namespace Vorn {

/// Base of the controls that are pressed. It shows its state on a target graphic, by default its own object's, with a
/// tint or another sprite. One that is not interactable still gets the events, and keeps them from what is behind it.
/// A subclass that overrides a step or a handler calls its base's.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Held down, with the finger still on it.
    bool IsPressed() const { return _held && _hovered; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool IsUsable() const { return _interactable && IsActiveAndEnabled(); }

private:
    void ShowState();

    bool _interactable = true;
    Ref<Graphic> _target;
    Color _pressedColor{0.9F, 0.9F, 0.9F, 1};
    Color _disabledColor{0.85F, 0.85F, 0.85F, 0.55F};
    Asset<Sprite> _pressedSprite;
    Asset<Sprite> _disabledSprite;
    bool _held = false;
    bool _hovered = false;
};

}  // namespace Vorn
