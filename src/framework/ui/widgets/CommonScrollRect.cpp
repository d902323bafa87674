/*
 * Lets the base scroll view handle each drag step first and then reports it, so that listeners run
 * after the base has dealt with the event.
 */
#include "framework/ui/widgets/CommonScrollRect.h"

namespace Vorn::UI {
namespace {

// The action is tested because calling an empty std::function throws. The bound callbacks get no
// event, only the action does.
void Report(EventDelegateList& callbacks, const DragAction& action, const PointerEvent& event) {
    callbacks.Execute();
    if (action) action(event);
}

}  // namespace

void CommonScrollRect::Describe(Type<CommonScrollRect>& type) {
    type.Base<ScrollRect>()
        .Field("_onBeginDragCallback", &CommonScrollRect::_onBeginDragCallback)
        .Field("_onDragCallback", &CommonScrollRect::_onDragCallback)
        .Field("_onEndDragCallback", &CommonScrollRect::_onEndDragCallback);
}

void CommonScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    Report(_onBeginDragCallback, _onBeginDragAction, event);
}

void CommonScrollRect::OnDrag(const PointerEvent& event) {
    ScrollRect::OnDrag(event);
    Report(_onDragCallback, _onDragAction, event);
}

void CommonScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    Report(_onEndDragCallback, _onEndDragAction, event);
}

}  // namespace Vorn::UI
