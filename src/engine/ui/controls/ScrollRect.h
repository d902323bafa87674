#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/input/PointerHandlers.h"

namespace Vorn {

/// What happens at the content's ends: nothing, a stretch that springs back, or a stop.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
VORN_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

/// Moves a `content` rectangle inside its parent, the viewport, by drag, fling and wheel. Content smaller than the
/// viewport rests where its pivot says. It moves in real time. A subclass that overrides a step or a handler calls its
/// base's.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    /// These throw when the scene data gives no content.
    RectTransform& Content() const { return *_content; }
    RectTransform& Viewport() const;

    bool IsHorizontal() const { return _horizontal; }
    void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool scrolls) { _vertical = scrolls; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }

    /// x runs from 0 at the left end to 1, y from 1 at the top to 0; beyond those while it is stretched.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    /// Canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// With the normalised position, late in each frame in which the content moved or either size changed.
    Signal<Vec2> PositionChanged;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions between which the content covers the viewport.
    struct Range {
        Vec2 min, max;
        bool operator==(const Range&) const = default;
    };

    Vec2 ViewSize() const;
    Range Travel() const;
    float Confine(float position, const Range& travel, int axis) const;
    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    void SetNormalized(int axis, float position);
    void Coast(float seconds);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
    bool _inertia = true;

    bool _dragging = false;
    Vec2 _velocity;
    Vec2 _lastPosition;
    std::optional<Range> _lastTravel;
};

}  // namespace Vorn
