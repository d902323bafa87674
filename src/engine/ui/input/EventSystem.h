#pragma once

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/ui/canvas/CanvasSnapshot.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/input/PointerHandlers.h"

namespace Vorn {

/// Turns the Input's touches into calls of the handlers in PointerHandlers.h. The first finger leads: a second one
/// presses nothing, and only joins in the first one's drag.
class EventSystem : public Tracked {
public:
    static EventSystem& Instance() { return Runtime::Get<EventSystem>(); }
    EventSystem();

    /// How many pixels a finger moves before it drags.
    int DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

    /// The frontmost object that takes a touch at this screen point, or null.
    SceneObject* HitTest(Vec2 screenPoint);

    /// What the leading finger holds down, or null.
    SceneObject* PressTarget() const { return _pressed.Get(); }
    /// Forgets it, so that it gets neither OnPointerUp nor a click.
    void ClearPressTarget() { _pressed = nullptr; }
    /// The present touch will not be a click.
    void CancelClick() { _mayClick = false; }
    /// The present touch becomes a drag with its first move.
    void SkipDragThreshold() { _dragsAtOnce = true; }
    bool IsDragging() const { return _dragging; }

private:
    void Press(Touch touch);
    void Move();
    void Release(Touch touch);
    void Cancel();
    void Scroll(Vec2 point, Vec2 notches);

    void BeginDrag();
    void Finish(bool click);
    void EndEditingElsewhere() const;
    void Hover(SceneObject* hit);

    int _dragThreshold = 10;
    std::optional<int> _finger;
    PointerEvent _event;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    Ref<SceneObject> _hovered;
    CanvasSnapshot _snapshot;  // Kept for its memory.
    bool _dragsAtOnce = false;
    bool _mayClick = false;
    bool _dragging = false;
};

}  // namespace Vorn
