/*
 * Decides at the start of a drag whether this view or its ancestors get it, and keeps to that in
 * routeToParent until the drag ends. The actions run either way.
 */
#include "framework/ui/widgets/CommonScrollRectEx.h"

namespace Vorn::UI {

void CommonScrollRectEx::OnPotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both sides are told.
    SendToAncestors(&DragHandler::OnPotentialDrag, event);
    ScrollRect::OnPotentialDrag(event);
}

void CommonScrollRectEx::OnBeginDrag(const PointerEvent& event) {
    const Vec2 move = glm::abs(event.delta);
    // In a view that scrolls only vertically, a first move of (8, 3) goes to the ancestors and (3,
    // 8) stays here. Equal parts stay too, as neither test holds.
    routeToParent = (!IsHorizontal() && move.x > move.y) || (!IsVertical() && move.y > move.x);
    routeToParent ? SendToAncestors(&DragHandler::OnBeginDrag, event) : ScrollRect::OnBeginDrag(event);
    if (_onBeginDragAction) _onBeginDragAction(event);
}

void CommonScrollRectEx::OnDrag(const PointerEvent& event) {
    routeToParent ? SendToAncestors(&DragHandler::OnDrag, event) : ScrollRect::OnDrag(event);
    if (_onDragAction) _onDragAction(event);
}

void CommonScrollRectEx::OnEndDrag(const PointerEvent& event) {
    routeToParent ? SendToAncestors(&DragHandler::OnEndDrag, event) : ScrollRect::OnEndDrag(event);
    routeToParent = false;
    if (_onEndDragAction) _onEndDragAction(event);
}

void CommonScrollRectEx::SendToAncestors(void (DragHandler::*method)(const PointerEvent&),
                                         const PointerEvent& event) const {
    for (SceneObject* above = Object().Parent(); above; above = above->Parent()) SendEvent(above, method, event);
}

}  // namespace Vorn::UI
