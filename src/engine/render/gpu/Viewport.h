#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Vorn {

/// A rectangle of a framebuffer to draw into, in pixels from its lower left.
struct Viewport {
    void Bind() const;
    /// Binds it and fills its whole framebuffer, depth included.
    void ClearFramebuffer(Color color) const;
    /// Binds it and fills those rectangles of it, in its pixels, depth included.
    void Clear(Color color, std::span<const Rect> only) const;

    unsigned framebuffer = 0;  ///< 0 is the window's.
    Int2 corner;
    Int2 size;
};

}  // namespace Vorn
