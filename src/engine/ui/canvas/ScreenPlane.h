#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Vorn {

/// An object's x-y plane as it lies on the screen at this moment. Its z scale plays no part, and it may be mirrored.
class ScreenPlane {
public:
    /// As the camera of its canvas sees it.
    explicit ScreenPlane(const SceneObject& object);
    /// `view` is the part of the world that fills the screen.
    ScreenPlane(const SceneObject& object, const Rect& view);

    Vec2 ToScreen(Vec2 local) const { return _origin + _right * local.x + _up * local.y; }
    /// Nothing when the plane is seen edge on or scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    /// The upright screen rectangle around a local one.
    Rect Bounds(const Rect& local) const;

private:
    Vec2 _origin;
    Vec2 _right;
    Vec2 _up;
};

}  // namespace Vorn
