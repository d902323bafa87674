#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// What the leading finger is doing. Points are screen pixels from the lower left corner; ScreenPoints turns them into
/// points of the scene.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the last OnDrag.
    Vec2 pressPosition;
    Vec2 scroll;           ///< Wheel notches, for OnScroll.
    Ref<SceneObject> hit;  ///< What the finger came down on.
};

// A component takes touches by implementing these. An event goes to the nearest object, from the one that was hit
// upwards, that has an enabled handler of its kind, and there to every such handler. A handler may hide or destroy
// anything.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: the finger was lifted, or a drag on an ancestor has taken it.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the finger was lifted over this object and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Only a finger that is down hovers.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// A finger came down that may go on to drag this.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    /// `position` is still where the finger came down, so that what is dragged stays under it, and `delta` is the move
    /// that made this a drag. OnDrag follows at once.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Once in a frame in which either finger moved; Input::Touches has both.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~ScrollHandler() = default;
};

/// Narrows where its object and everything below it can be touched.
class HitFilter {
public:
    virtual bool AcceptsTouch(Vec2 screenPoint) const = 0;

protected:
    ~HitFilter() = default;
};

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (AsHandler<Handler>(*component)) return true;
    }
    return false;
}

/// Such an object can be touched on its rectangle, even with no graphic.
inline bool HandlesTouches(const SceneObject& object) {
    return HasHandler<PressHandler>(object) || HasHandler<DragHandler>(object);
}

/// `from` or its nearest ancestor with an enabled Handler, or null.
template <class Handler>
SceneObject* NearestHandler(SceneObject* from) {
    while (from && !HasHandler<Handler>(*from)) from = from->Parent();
    return from;
}

/// Calls every enabled Handler of the object, if there is an object: SendEvent(parent, &DragHandler::OnDrag, event).
template <class Handler>
void SendEvent(SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; object && object->IsAlive() && i < object->Components().size(); ++i) {
        if (Handler* handler = AsHandler<Handler>(*object->Components()[i])) (handler->*method)(event);
    }
}

}  // namespace Vorn
