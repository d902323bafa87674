#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/paint/Fingerprint.h"

namespace Vorn {

/// Where on a viewport drawing may happen, in its pixels from the lower left.
struct Clip {
    /// A rectangle that is turned or has round corners.
    struct Shape {
        Vec2 center;
        Vec2 right, up;  ///< Unit vectors.
        Vec2 halfSize;
        float radius;

        bool operator==(const Shape&) const = default;
    };

    /// This clip narrowed to a rectangle with that centre, whose sides lie `toRight` and `toTop` from it.
    Clip Within(Vec2 center, Vec2 toRight, Vec2 toTop, float radius) const;
    bool Touches(Vec2 low, Vec2 high) const {
        return low.x < static_cast<float>(max.x) && low.y < static_cast<float>(max.y) &&
               high.x > static_cast<float>(min.x) && high.y > static_cast<float>(min.y) && min.x < max.x &&
               min.y < max.y;
    }
    bool operator==(const Clip&) const = default;
    void AddTo(Fingerprint& print) const;

    Int2 min, max;
    std::optional<Shape> shape;
};

}  // namespace Vorn
