/*
 * Reduces an object's world matrix to an origin and two axes in screen pixels, so that points and
 * rectangles pass between its plane and the screen by 2D arithmetic.
 */
#include "engine/ui/canvas/ScreenPlane.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/canvas/Canvas.h"

namespace Vorn {
namespace {

Rect ViewOf(const SceneObject& object) {
    const Int2 size = Screen::Instance().size;
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas ? canvas->View(size) : Canvas::DefaultView(size);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

ScreenPlane::ScreenPlane(const SceneObject& object) : ScreenPlane(object, ViewOf(object)) {}

ScreenPlane::ScreenPlane(const SceneObject& object, const Rect& view) {
    // The height sets the scale for both axes, so the view must have the screen's proportions.
    const float pixelsPerUnit = static_cast<float>(Screen::Instance().size.y) / view.height;
    const Mat4& toWorld = object.WorldMatrix();
    _origin = (Vec2(toWorld[3]) - view.Min()) * pixelsPerUnit;
    _right = Vec2(toWorld[0]) * pixelsPerUnit;
    _up = Vec2(toWorld[1]) * pixelsPerUnit;
}

std::optional<Vec2> ScreenPlane::ToLocal(Vec2 screenPoint) const {
    const float area = Cross(_right, _up);
    if (std::abs(area) < 1e-6F) return std::nullopt;
    const Vec2 offset = screenPoint - _origin;
    // Cramer's rule; the signed area keeps mirrored planes right. With axes (2, 0) and (0, 4), the
    // offset (6, 8) gives 24 / 8 = 3 and 16 / 8 = 2.
    return Vec2(Cross(offset, _up), Cross(_right, offset)) / area;
}

Rect ScreenPlane::Bounds(const Rect& local) const {
    const Vec2 center = ToScreen(local.Center());
    // Absolute axes add up to the farthest corner whichever way the plane is turned or mirrored.
    const Vec2 reach = (glm::abs(_right) * local.width + glm::abs(_up) * local.height) / 2.0F;
    return Rect::Between(center - reach, center + reach);
}

}  // namespace Vorn
