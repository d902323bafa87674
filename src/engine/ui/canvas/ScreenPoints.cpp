/*
 * Answers single questions about points and rectangles by building a new ScreenPlane for each
 * call, so the result follows the object's current matrix and nothing is kept between calls.
 */
#include "engine/ui/canvas/ScreenPoints.h"

#include "engine/ui/canvas/ScreenPlane.h"

namespace Vorn::ScreenPoints {

std::optional<Vec2> ToLocal(const SceneObject& object, Vec2 screenPoint) {
    return ScreenPlane(object).ToLocal(screenPoint);
}

std::optional<Vec3> ToWorld(const SceneObject& object, Vec2 screenPoint) {
    const auto local = ToLocal(object, screenPoint);
    // The point lies on the object's own plane, hence the local z of 0.
    return local ? std::optional(object.LocalToWorld(Vec3(*local, 0))) : std::nullopt;
}

bool Contains(const RectTransform& rectangle, Vec2 screenPoint) {
    const auto local = ToLocal(rectangle.Object(), screenPoint);
    // A plane that gives no local point contains none.
    return local && rectangle.LocalRect().Contains(*local);
}

Vec2 FromLocal(const SceneObject& object, Vec2 localPoint) { return ScreenPlane(object).ToScreen(localPoint); }

Rect Bounds(const RectTransform& rectangle) { return ScreenPlane(rectangle.Object()).Bounds(rectangle.LocalRect()); }

}  // namespace Vorn::ScreenPoints
