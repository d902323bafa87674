/*
 * Scrolls by changing the content's anchored position, with Travel working out its range afresh
 * from the current sizes. Drags and the wheel move the content as their events come. Late in the
 * frame OnLateUpdate measures the speed of a drag, or lets Coast carry the content on and spring
 * it back, and then raises PositionChanged if anything differs from the last frame.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/canvas/ScreenPlane.h"
#include "engine/ui/input/EventSystem.h"

namespace Vorn {
namespace {

// Speeds are canvas units a second, and rates are per second.
constexpr float WheelStep = 100;
constexpr float RestSpeed = 20;
constexpr float CatchSpeed = 400;
constexpr float FrictionRate = 2.5F;
constexpr float SpringRate = 16;
constexpr float FollowRate = 25;

/// How far content that is pulled past its end really goes: ever less, and never as far as `limit`.
float Stretch(float pull, float limit) { return pull * limit / (std::abs(pull) + 2 * limit); }

// The inverse of Stretch: with a limit of 100, a pull of 100 shows as 100 * 100 / 300 = 33.3, and
// 33.3 gives 100 again. The floor of 1 avoids a division by zero when the content is out by the
// limit or more.
float PullFor(float stretch, float limit) { return 2 * stretch * limit / std::max(limit - std::abs(stretch), 1.0F); }

}  // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::_content)
        .Field("horizontal", &ScrollRect::_horizontal)
        .Field("vertical", &ScrollRect::_vertical)
        .Field("movement", &ScrollRect::_movement)
        .Field("inertia", &ScrollRect::_inertia);
}

RectTransform& ScrollRect::Viewport() const { return _content->Object().Parent()->RequireComponent<RectTransform>(); }

Vec2 ScrollRect::NormalizedPosition() const {
    const Range travel = Travel();
    // At `travel.max` the left or bottom edges meet, which counts as 0. With a travel from -200 to
    // 0, a position of -50 gives 50 / 200 = 0.25.
    const Vec2 moved = travel.max - _content->AnchoredPosition();
    Vec2 position(0, 1);
    for (const int axis : {0, 1}) {
        const float span = travel.max[axis] - travel.min[axis];
        // Content with nowhere to go is at its start, and still tells which way it is being stretched.
        position[axis] = span > 0 ? moved[axis] / span : position[axis] + moved[axis] / ViewSize()[axis];
    }
    return position;
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) {
    // A finger that catches a list in flight means to stop it, not to choose whatever is passing.
    if (glm::length(_velocity) > CatchSpeed) EventSystem::Instance().CancelClick();
    // Comes after the check above, which needs the speed.
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent&) { _dragging = static_cast<bool>(_content); }

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const ScreenPlane plane(Viewport().Object());
    const auto from = plane.ToLocal(event.position - event.delta);
    const auto to = plane.ToLocal(event.position);
    if (!from || !to) return;

    const Range travel = Travel();
    Vec2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float limit = ViewSize()[axis];
        const float inside = Confine(position[axis], travel, axis);
        // The shown stretch is turned back into the raw pull before the finger's step is added, so
        // moving out and back retraces the same path. With a limit of 100, a stretch of 33.3 is a
        // pull of 100; 50 more make 150, shown as 150 * 100 / 350 = 42.9.
        const float pulled = inside + PullFor(position[axis] - inside, limit) + (*to - *from)[axis];
        position[axis] = Confine(pulled, travel, axis);
        if (_movement == ScrollMovement::Elastic) position[axis] += Stretch(pulled - position[axis], limit);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    // Without inertia the speed is dropped, but Coast still springs stretched content back.
    if (!_inertia) StopMovement();
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!_content) return;
    Vec2 notches = event.scroll;
    if (!_vertical) notches.x -= notches.y;  // Most wheels turn one way only.
    const Range travel = Travel();
    Vec2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) position[axis] = Confine(position[axis] - notches[axis] * WheelStep, travel, axis);
    }
    _content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollRect::OnLateUpdate() {
    if (!_content) return;
    const float seconds = Time::RealDelta();
    if (!_dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        const Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // The weight follows the frame's length: after 0.04 seconds the old velocity still counts
        // for exp(-1), about 37 percent. A finger that rests before it lifts lets the speed die
        // away, so no fling follows.
        _velocity = glm::mix(speed, _velocity, std::exp(-FollowRate * seconds));
    }

    const Vec2 position = _content->AnchoredPosition();
    const Range travel = Travel();
    // `_lastTravel` starts empty, so the first update with content raises the signal too. Both
    // values are stored before the signal, so a move made by a listener is noticed in the next
    // frame.
    if (position == _lastPosition && travel == _lastTravel) return;
    _lastPosition = position;
    _lastTravel = travel;
    PositionChanged(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    _dragging = false;
    StopMovement();
}

// At least 1 on each axis, since it is used as a divisor.
Vec2 ScrollRect::ViewSize() const { return glm::max(Viewport().Size(), 1.0F); }

ScrollRect::Range ScrollRect::Travel() const {
    const Vec2 view = Viewport().Size();
    const Vec2 pivot = _content->Pivot();
    const Vec2 size = _content->Size() * Vec2(_content->Object().LocalScale());
    // The anchored position that brings the lower left corners together: the pivot's distance from
    // the content's corner, less the anchor point's distance from the viewport's.
    const Vec2 cornersMeet = size * pivot - view * glm::mix(_content->AnchorMin(), _content->AnchorMax(), pivot);
    // Content that fits gets a single position: a size of 60 in a view of 100 with a pivot of 0.5
    // moves by 40 * 0.5 = 20, to the centre. Larger content, such as 300 in 100, can go 200 below
    // max.
    const Vec2 max = cornersMeet + glm::max(view - size, 0.0F) * pivot;
    return {max - glm::max(size - view, 0.0F), max};
}

float ScrollRect::Confine(float position, const Range& travel, int axis) const {
    return _movement == ScrollMovement::Unrestricted ? position
                                                     : std::clamp(position, travel.min[axis], travel.max[axis]);
}

void ScrollRect::SetNormalized(int axis, float position) {
    const Range travel = Travel();
    Vec2 anchored = _content->AnchoredPosition();
    // Reverses NormalizedPosition where there is travel: 0 gives max and 1 gives min. It is not
    // clamped, so values outside 0 to 1 land past the ends.
    anchored[axis] = glm::mix(travel.max[axis], travel.min[axis], position);
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

void ScrollRect::Coast(float seconds) {
    const Range travel = Travel();
    Vec2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (!Scrolls(axis)) {
            speed = 0;
            continue;
        }
        const float inside = Confine(position[axis], travel, axis);
        // Content that has shrunk may be far out; it comes back from just out of sight.
        float stretch = std::clamp(position[axis] - inside, -ViewSize()[axis], ViewSize()[axis]);
        if (stretch != 0 && _movement == ScrollMovement::Elastic) {
            // A critically damped spring, solved exactly so that a long frame cannot make it swing.
            const float drive = (speed + SpringRate * stretch) * seconds;
            // With a stretch of 100 at rest and a frame of 1/16 second, drive is 100 and decay
            // 0.368: the stretch falls to 73.6 and the speed becomes -589.
            const float decay = std::exp(-SpringRate * seconds);
            stretch = (stretch + drive) * decay;
            speed = (speed - SpringRate * drive) * decay;
            // The decay alone never reaches zero, so a small, slow remainder is cut off to land
            // exactly on the end.
            if (std::abs(stretch) < 0.5F && std::abs(speed) < RestSpeed) stretch = speed = 0;
            position[axis] = inside + stretch;
            continue;
        }
        // Friction leaves about 8 percent of the speed after a second.
        speed = std::abs(speed) < RestSpeed ? 0 : speed * std::exp(-FrictionRate * seconds);
        position[axis] += speed * seconds;
        const float confined = Confine(position[axis], travel, axis);
        // Elastic content may run past the end here; the spring takes over in the next frame.
        if (_movement == ScrollMovement::Clamped && confined != position[axis]) {
            position[axis] = confined;
            speed = 0;
        }
    }
    if (position != _content->AnchoredPosition()) _content->SetAnchoredPosition(position);
}

}  // namespace Vorn
