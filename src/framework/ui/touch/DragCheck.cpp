/*
 * Reports each step of a drag as two rates, one against a distance scaled to the screen and one
 * against a fixed distance.
 */
#include "framework/ui/touch/DragCheck.h"

#include "engine/core/Screen.h"

namespace Vorn {

void DragCheck::Describe(Type<DragCheck>& type) {
    type.Field("_checkEvent", &DragCheck::_checkEvent)
        .Field("_distance", &DragCheck::_distance)
        .Field("_defaultResolution", &DragCheck::_defaultResolution)
        .Field("_canvasDistance", &DragCheck::_canvasDistance);
}

void DragCheck::OnEndDrag(const PointerEvent& event) {
    CheckEvent(event.position);
    if (DragdoneCallback) DragdoneCallback();
}

void DragCheck::CheckEvent(Vec2 position) {
    const int axis = CheckedAxis();
    // Storing the new position here makes each report cover only the latest step.
    const float move = position[axis] - std::exchange(_beginPos, position)[axis];
    // On a screen 2560 wide, a horizontal _distance of 100 becomes 100 * 2560 / 1280 = 200 pixels.
    const float distance = _distance * static_cast<float>(Screen::Instance().size.x) / _defaultResolution[axis];
    if (RateCallback) RateCallback(move / distance);
    if (PosCallback) PosCallback(move / _canvasDistance);
}

}  // namespace Vorn
