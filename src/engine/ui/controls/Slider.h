#pragma once

#include <optional>
#include <vector>

#include "engine/scene/BoundCall.h"
#include "engine/ui/controls/Selectable.h"

namespace Vorn {

/// A value from 0 to 1, left to right or bottom to top, set by a tap or a drag anywhere on its rectangle. The `handle`
/// travels along its parent, and the `fill` spans its own parent up to the value; both by their anchors.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float GetValue() const { return _value; }
    /// Clamps the value, runs the `onValueChanged` calls and raises ValueChanged, even when it is the same as before.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Signal<float> ValueChanged;

protected:
    void OnEnable() override;

private:
    int Axis() const { return _vertical ? 1 : 0; }
    /// Not clamped.
    float ValueAt(Vec2 screenPoint) const;

    float _value = 0;
    bool _vertical = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    std::vector<BoundCall> _onValueChanged;
    std::optional<float> _notified;  // The value that the listeners are being told.
    float _grip = 0;                 // From the finger to the value, so that a handle taken by its edge does not jump.
};

}  // namespace Vorn
