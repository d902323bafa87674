/*
 * Adds up the sideways travel of a two-finger drag as an angle and sets the held object's local
 * rotation from it.
 */
#include "game/room/handles/DragRotateDecorationObject.h"

#include "engine/ui/input/Input.h"

namespace Vorn {

void DragRotateDecorationObject::Describe(Type<DragRotateDecorationObject>& type) {
    type.Field("_rotateObject", &DragRotateDecorationObject::_rotateObject)
        .Field("_rotateRate", &DragRotateDecorationObject::_rotateRate);
}

void DragRotateDecorationObject::SetRotation(Quat rotation) {
    if (_rotateObject) _rotateObject->SetLocalRotation(rotation);
}

void DragRotateDecorationObject::Initialized() {
    // Without this, the next drag would go on from the old angle.
    _rotateY = 0;
    SetRotation(Quat());
}

void DragRotateDecorationObject::OnDrag(const PointerEvent& event) {
    if (Input::Instance().TouchCount() != 2) return;
    // Travel to the right lowers the angle: 30 pixels at a rate of 0.1 take off 3 degrees.
    _rotateY -= event.delta.x * _rotateRate;
    SetRotation(AngleAxis(_rotateY, {0, 1, 0}));
}

}  // namespace Vorn
