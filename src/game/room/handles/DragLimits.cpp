/*
 * Boxes canvas rectangles in world space and decides from two such areas whether a dragged thing
 * may move.
 */
#include "game/room/handles/DragLimits.h"

namespace Vorn {

Rect WorldBounds(const RectTransform& rectangle) {
    const auto corners = rectangle.WorldCorners();
    // Starting from a real corner keeps the box right wherever it lies; a start at zero would
    // stretch it to the world origin.
    Vec3 min = corners[0];
    Vec3 max = corners[0];
    for (const Vec3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::Between(min, max);
}

bool DragLimits::IsOutside(Vec3 target) const { return originArea && !WorldBounds(*originArea).Contains(target); }

bool DragLimits::IsApart(Vec3 point) const { return overlapArea && !WorldBounds(*overlapArea).Contains(point); }

bool DragLimits::IsApart(const RectTransform& thing) const {
    return overlapArea && !WorldBounds(*overlapArea).Overlaps(WorldBounds(thing));
}

bool DragLimits::AllowsMove(const RectTransform& thing, Vec3 target, Vec3 finger) const {
    // Once the thing is apart, the origin area is not asked.
    return IsApart(thing) ? !IsApart(finger) : !IsOutside(target);
}

}  // namespace Vorn
