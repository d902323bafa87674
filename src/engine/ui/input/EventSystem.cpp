/*
 * Turns raw touches and the wheel into press, click, drag, hover and scroll events for scene
 * objects. One finger leads at a time: Press picks its handlers, Move decides when the touch
 * becomes a drag, and Release or Cancel ends it through Finish. All of these share one event
 * record, which is brought up to date before it is sent. Scrolling stands apart and keeps an event
 * of its own.
 */
#include "engine/ui/input/EventSystem.h"

#include <algorithm>

namespace Vorn {

EventSystem::EventSystem() {
    Input& input = Input::Instance();
    input.Pressed.Connect(this, &EventSystem::Press);
    input.Moved.Connect(this, &EventSystem::Move);
    input.Released.Connect(this, &EventSystem::Release);
    input.Cancelled.Connect(this, &EventSystem::Cancel);
    input.Wheeled.Connect(this, &EventSystem::Scroll);
}

SceneObject* EventSystem::HitTest(Vec2 screenPoint) {
    // Taken anew for each test, so that objects are found where they are now.
    _snapshot.Take();
    const CanvasSnapshot::Patch* patch = _snapshot.HitTest(screenPoint);
    return patch ? patch->object : nullptr;
}

void EventSystem::Press(Touch touch) {
    // Further fingers are ignored until the leading one is done.
    if (_finger) return;
    _finger = touch.finger;
    _event = {.position = touch.position, .pressPosition = touch.position, .hit = HitTest(touch.position)};
    _pressed = NearestHandler<PressHandler>(_event.hit.Get());
    _dragged = NearestHandler<DragHandler>(_event.hit.Get());
    _mayClick = true;
    _dragsAtOnce = false;

    // Compares with `_pressed`, which must be set by now.
    EndEditingElsewhere();
    Hover(_event.hit.Get());
    SendEvent(_pressed.Get(), &PressHandler::OnPointerDown, _event);
    SendEvent(_dragged.Get(), &DragHandler::OnPotentialDrag, _event);
}

void EventSystem::Move() {
    const std::vector<Touch>& touches = Input::Instance().Touches();
    // With no leading finger nothing matches, and the move is dropped.
    const auto leader = std::ranges::find(touches, _finger, &Touch::finger);
    if (leader == touches.end()) return;

    const Vec2 position = leader->position;
    _event.delta = leader->delta;
    if (_dragged && !_dragging) {
        const Vec2 travel = position - _event.pressPosition;
        if (_dragsAtOnce || touches.size() > 1 || glm::length(travel) >= static_cast<float>(_dragThreshold)) {
            // The drag begins where the finger went down, and its first step carries the whole
            // travel. Pressed at (10, 10) and now at (18, 10), OnBeginDrag sees (10, 10), then
            // OnDrag sees (18, 10), both with a delta of (8, 0).
            _event.position = _event.pressPosition;
            _event.delta = travel;
            BeginDrag();
        }
    }
    _event.position = position;
    if (_dragging) {
        SendEvent(_dragged.Get(), &DragHandler::OnDrag, _event);
    } else {
        Hover(HitTest(position));
    }
}

void EventSystem::Release(Touch touch) {
    if (touch.finger != _finger) return;
    // A click needs the finger to lift over the same press handler, with no drag begun. This is
    // asked before Finish forgets `_pressed`.
    Finish(_mayClick && _pressed && NearestHandler<PressHandler>(HitTest(touch.position)) == _pressed.Get());
}

void EventSystem::Cancel() {
    if (_finger) Finish(false);
}

void EventSystem::Scroll(Vec2 point, Vec2 notches) {
    const PointerEvent event{.position = point, .pressPosition = point, .scroll = notches, .hit = HitTest(point)};
    SendEvent(NearestHandler<ScrollHandler>(event.hit.Get()), &ScrollHandler::OnScroll, event);
}

void EventSystem::BeginDrag() {
    _dragging = true;
    _mayClick = false;
    // When another object takes the drag, such as a list around a button, the pressed one is let
    // go without a click. If one object handles both, it stays pressed until Finish.
    if (_pressed != _dragged) {
        SendEvent(std::exchange(_pressed, nullptr).Get(), &PressHandler::OnPointerUp, _event);
        Hover(nullptr);
    }
    SendEvent(_dragged.Get(), &DragHandler::OnBeginDrag, _event);
}

void EventSystem::Finish(bool click) {
    // The touch is forgotten first, so that a handler that throws leaves no finger stuck.
    _finger.reset();
    _event.delta = {};
    const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(_dragged, nullptr);
    const bool wasDragging = std::exchange(_dragging, false);

    Hover(nullptr);
    // The order is exit, up, then click or end of drag; never both, as BeginDrag rules out the
    // click.
    SendEvent(pressed.Get(), &PressHandler::OnPointerUp, _event);
    if (click) SendEvent(pressed.Get(), &PressHandler::OnPointerClick, _event);
    if (wasDragging) SendEvent(dragged.Get(), &DragHandler::OnEndDrag, _event);
}

void EventSystem::EndEditingElsewhere() const {
    TextReceiver* receiver = Input::Instance().GetTextReceiver();
    // A press on the edited field itself keeps it open; one anywhere else, even on nothing, ends
    // the editing. The receiver must be a Component, or the cast throws.
    if (receiver && &dynamic_cast<Component&>(*receiver).Object() != _pressed.Get()) receiver->EndEditing();
}

void EventSystem::Hover(SceneObject* hit) {
    const Ref<SceneObject> entered = NearestHandler<HoverHandler>(hit);
    // Moving between parts of the same handler sends nothing.
    if (entered == _hovered) return;
    SendEvent(std::exchange(_hovered, entered).Get(), &HoverHandler::OnPointerExit, _event);
    SendEvent(entered.Get(), &HoverHandler::OnPointerEnter, _event);
}

}  // namespace Vorn
