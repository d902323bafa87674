/*
 * Passes a scale on to the held object and, when initialized, tells listeners the lower bound.
 */
#include "game/room/handles/DragScaleDecorationObject.h"

namespace Vorn {

void DragScaleDecorationObject::Describe(Type<DragScaleDecorationObject>& type) {
    type.Field("_scaleObject", &DragScaleDecorationObject::_scaleObject)
        .Field("_scaleMin", &DragScaleDecorationObject::_scaleMin)
        .Field("_scaleMax", &DragScaleDecorationObject::_scaleMax);
}

void DragScaleDecorationObject::SetScale(Vec3 scale) {
    // Without a bound object the call does nothing.
    if (_scaleObject) _scaleObject->SetLocalScale(scale);
}

void DragScaleDecorationObject::Initialized() {
    SetScale(Vec3(1));
    // Stored before the signal, which sends this same value.
    _scaleRate = _scaleMin;
    ChangeScaleCallback(_scaleRate);
}

}  // namespace Vorn
