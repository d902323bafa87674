#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Vorn {

/// The game's screen fitted, whole and centred, into a window. Window points count from the top left in the window's
/// own units, of which one may be several pixels; screen points are the game's, from the lower left.
struct ScreenFit {
    /// In whole pixels of the window's framebuffer.
    Rect Viewport() const {
        const Vec2 size = glm::round(screen * std::min(pixels.x / screen.x, pixels.y / screen.y));
        const Vec2 corner = glm::floor((pixels - size) / 2.0F);
        return Rect::Between(corner, corner + size);
    }

    Vec2 ToScreen(Vec2 windowPoint) const {
        const Vec2 pixel = Vec2(windowPoint.x, window.y - windowPoint.y) * pixels / window;
        return (pixel - Viewport().Min()) * screen / Viewport().Size();
    }

    Vec2 ToWindow(Vec2 screenPoint) const {
        const Vec2 point = (screenPoint * Viewport().Size() / screen + Viewport().Min()) * window / pixels;
        return {point.x, window.y - point.y};
    }

    Vec2 screen;
    Vec2 window;
    Vec2 pixels;
};

}  // namespace Vorn
