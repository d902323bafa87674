#pragma once

#include <functional>

#include "engine/ui/controls/ScrollRect.h"
#include "framework/events/EventDelegateList.h"

namespace Vorn::UI {

using DragAction = std::function<void(const PointerEvent&)>;

/// A scroll view that reports its drags: to the bound callbacks, then to the action.
class CommonScrollRect : public ScrollRect {
public:
    static void Describe(Type<CommonScrollRect>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    DragAction _onBeginDragAction;
    DragAction _onDragAction;
    DragAction _onEndDragAction;

private:
    EventDelegateList _onBeginDragCallback;
    EventDelegateList _onDragCallback;
    EventDelegateList _onEndDragCallback;
};

}  // namespace Vorn::UI
