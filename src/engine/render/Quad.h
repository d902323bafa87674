#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Vorn {

/// Four corners of a picture in one tint. Texture coordinates run from (0, 0) at the picture's top left to (1, 1).
/// Two equal corners make a triangle.
struct Quad {
    static Quad Of(const Rect& rect, Color color, Vec2 uvTopLeft = Vec2(0), Vec2 uvBottomRight = Vec2(1)) {
        return {{rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)},
                {Vec2(uvTopLeft.x, uvBottomRight.y), uvTopLeft, Vec2(uvBottomRight.x, uvTopLeft.y), uvBottomRight},
                color};
    }

    std::array<Vec2, 4> corners;  ///< Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> uvs;
    Color color;
};

}  // namespace Vorn
