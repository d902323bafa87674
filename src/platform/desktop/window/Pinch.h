#pragma once

#include "engine/core/Math.h"

namespace Vorn {

/// Two made-up fingers, for a device that has none. They feed the Input; points are screen points.
class Pinch {
public:
    /// Puts the first finger down on `point` and the second beside it.
    explicit Pinch(Vec2 point);

    /// Moves them apart or together until the gap is `factor` times what it was.
    void Spread(float factor);
    /// Lifts both, without a click.
    void Lift();

private:
    Vec2 _middle;
    float _reach;  // From the middle to the second finger, along x.
};

}  // namespace Vorn
