/*
 * Turns a point on the track into a value from 0 to 1 and lays out the fill and the handle by
 * their anchors. Presses and drags end in SetValue, which tells the listeners;
 * SetValueWithoutNotify only stores and lays out, which is also what OnEnable needs.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/input/EventSystem.h"

namespace Vorn {
namespace {

void SetAnchorSpan(RectTransform& rectangle, int axis, float from, float to) {
    Vec2 min = rectangle.AnchorMin();
    Vec2 max = rectangle.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rectangle.SetAnchors(min, max);
}

// NaN would pass through std::clamp, as its comparisons are all false.
float Clamped(float value) { return std::isnan(value) ? 0 : std::clamp(value, 0.0F, 1.0F); }

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("value", &Slider::_value)
        .Field("vertical", &Slider::_vertical)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("onValueChanged", &Slider::_onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // A listener that hands the value back must not hear of it again.
    if (_notified == Clamped(value)) return;
    SetValueWithoutNotify(value);
    // Taken after clamping, so a listener that sets 1.5 while it is told 1 is also stopped above.
    _notified = _value;
    try {
        const Value offered(_value);
        RunAll(_onValueChanged, {&offered, 1});
        ValueChanged(_value);
    } catch (...) {
        // Left set, it would make a later SetValue with this value do nothing.
        _notified.reset();
        throw;
    }
    _notified.reset();
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamped(value);
    if (_fill) SetAnchorSpan(*_fill, Axis(), 0, _value);
    if (_handle) SetAnchorSpan(*_handle, Axis(), _value, _value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = _handle && ScreenPoints::Contains(*_handle, event.position);
    // With a value of 0.5, a handle taken at 0.48 gives a grip of 0.02, which OnDrag adds to each
    // later point.
    _grip = onHandle ? _value - ValueAt(event.position) : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnPotentialDrag(const PointerEvent&) { EventSystem::Instance().SkipDragThreshold(); }

void Slider::OnDrag(const PointerEvent& event) {
    const float value = Clamped(ValueAt(event.position) + _grip);
    if (IsUsable() && value != _value) SetValue(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

float Slider::ValueAt(Vec2 screenPoint) const {
    const Ref<RectTransform> part = _handle ? _handle : _fill;
    // Anchors are relative to the parent, so the parent is the track.
    const SceneObject& track = part ? *part->Object().Parent() : Object();
    const Rect rect = track.RequireComponent<RectTransform>().LocalRect();
    const auto local = ScreenPoints::ToLocal(track, screenPoint);
    // A track without length would mean a division by zero.
    if (!local || rect.Size()[Axis()] <= 0) return _value;
    return (*local - rect.Min())[Axis()] / rect.Size()[Axis()];
}

}  // namespace Vorn
