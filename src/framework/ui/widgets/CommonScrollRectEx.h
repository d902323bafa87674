#pragma once

#include "framework/ui/widgets/CommonScrollRect.h"

namespace Vorn::UI {

/// A scroll view inside others: a drag across its own axis goes to its ancestors.
class CommonScrollRectEx : public ScrollRect {
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Called whoever has the drag.
    DragAction _onBeginDragAction;
    DragAction _onDragAction;
    DragAction _onEndDragAction;

private:
    void SendToAncestors(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const;

    bool routeToParent = false;
};

}  // namespace Vorn::UI
