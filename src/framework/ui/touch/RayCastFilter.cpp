/*
 * Decides whether a touch counts by testing it against a box in the object's own coordinates.
 */
#include "framework/ui/touch/RayCastFilter.h"

#include "engine/ui/canvas/ScreenPoints.h"
#include "framework/ui/touch/BoxCollider2D.h"

namespace Vorn {

bool RayCastFilter::IsRaycastLocationValid(Vec2 screenPoint) const {
    const auto* box = GetComponent<BoxCollider2D>();
    if (!box) return true;
    const auto point = ScreenPoints::ToLocal(Object(), screenPoint);
    const Vec2 middle = Object().RequireComponent<RectTransform>().LocalRect().Center() + box->offset;
    // A point that could not be converted is refused. A size of 100 reaches 50 to either side of
    // the middle.
    return point && Rect::Between(middle - box->size / 2.0F, middle + box->size / 2.0F).Contains(*point);
}

}  // namespace Vorn
