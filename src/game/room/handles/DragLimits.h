#pragma once

#include "engine/scene/RectTransform.h"

namespace Vorn {

/// The upright rectangle around a canvas rectangle in world space, however it is anchored, turned or mirrored.
Rect WorldBounds(const RectTransform& rectangle);

/// The two areas that keep a dragged thing within reach. One that is missing limits nothing. Points are in world space.
struct DragLimits {
    bool IsOutside(Vec3 target) const;
    bool IsApart(Vec3 point) const;
    bool IsApart(const RectTransform& thing) const;
    /// A thing that has left the overlap area follows again only once the finger is back in it.
    bool AllowsMove(const RectTransform& thing, Vec3 target, Vec3 finger) const;

    const RectTransform* originArea = nullptr;   ///< The thing's origin stays in this.
    const RectTransform* overlapArea = nullptr;  ///< Its rectangle keeps touching this.
};

}  // namespace Vorn
