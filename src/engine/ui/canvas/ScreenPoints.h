#pragma once

#include <optional>

#include "engine/scene/RectTransform.h"

/// Between screen pixels, from the lower left corner, and the scene, as the camera of an object's canvas sees it.
namespace Vorn::ScreenPoints {

/// The point of the object's own x-y plane that lies under a screen point. Nothing when that plane is seen edge on or
/// scaled to nothing.
std::optional<Vec2> ToLocal(const SceneObject& object, Vec2 screenPoint);
std::optional<Vec3> ToWorld(const SceneObject& object, Vec2 screenPoint);

/// Whether the rectangle lies under a screen point, covered or not.
bool Contains(const RectTransform& rectangle, Vec2 screenPoint);

Vec2 FromLocal(const SceneObject& object, Vec2 localPoint);
/// The upright screen rectangle around it.
Rect Bounds(const RectTransform& rectangle);

}  // namespace Vorn::ScreenPoints
