#pragma once

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Vorn {

/// The device's screen, set before the first scene loads. Screen points are pixels from the lower left corner.
struct Screen {
    static Screen& Instance() { return Runtime::Get<Screen>(); }

    Rect SafeArea() const {
        return Rect::Between({unsafe.left, unsafe.bottom}, Vec2(size) - Vec2(unsafe.right, unsafe.top));
    }

    Int2 size{720, 1280};
    float dotsPerInch = 96;
    Inset unsafe;  ///< What notches and rounded corners cover.
};

}  // namespace Vorn
