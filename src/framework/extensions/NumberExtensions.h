#pragma once

#include <cmath>

namespace Vorn::NumberExtensions {

/// Whichever of `to`, `to` - 360 and `to` + 360 is nearest to `from`, so that a turn takes the short way.
inline float closestRot(float from, float to) {
    const float direct = std::abs(to - from);
    const float back = std::abs(to - 360 - from);
    const float forward = std::abs(to + 360 - from);
    if (direct < back && direct < forward) return to;
    return back < forward ? to - 360 : to + 360;
}

}  // namespace Vorn::NumberExtensions
