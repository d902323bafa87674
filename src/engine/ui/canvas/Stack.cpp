/*
 * Measures the children that take part, fits its own length to them if it hugs, then places them
 * one after another along one axis.
 */
#include "engine/ui/canvas/Stack.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace Vorn {

void Stack::Describe(Type<Stack>& type) {
    type.Field("vertical", &Stack::_vertical)
        .Field("spacing", &Stack::_spacing)
        .Field("padding", &Stack::_padding)
        .Field("align", &Stack::_align)
        .Field("hug", &Stack::_hug);
}

void Stack::Arrange() {
    RectTransform* own = Object().Rectangle();
    if (!own) return;
    const int axis = _vertical ? 1 : 0;
    const auto takesPart = [](const SceneObject* child) { return child->IsActiveSelf() && child->Rectangle(); };

    // Starting one spacing short cancels the one added after the last child: 50 and 30 with
    // spacing 10 give 90. With no children the result is negative, hence the clamp below.
    float length = -_spacing;
    for (const SceneObject* child : Object().Children()) {
        if (takesPart(child)) length += child->Rectangle()->Size()[axis] + _spacing;
    }
    length = std::max(length, 0.0F) + 2 * _padding;
    if (Vec2 size = own->Size(); _hug && size[axis] != length) {
        size[axis] = length;
        own->SetSize(size);
    }

    const Rect rect = own->LocalRect();
    float along = (rect.Size()[axis] - length) * _align + _padding;
    for (SceneObject* child : Object().Children()) {
        if (!takesPart(child)) continue;
        const Rect box = child->Rectangle()->LocalRect();
        // Subtracting the box's own edge makes up for where the child's origin lies in it. Columns
        // count down from the top, as y points up.
        const float place = _vertical ? rect.Max().y - along - box.Max().y : rect.x + along - box.x;
        // This runs every frame, so children already in place are left untouched.
        if (Vec3 position = child->LocalPosition(); std::abs(position[axis] - place) > 1e-3F) {
            position[axis] = place;
            child->SetLocalPosition(position);
        }
        along += box.Size()[axis] + _spacing;
    }
}

}  // namespace Vorn
