#pragma once

namespace Vorn {

/// Where an angle lies on a slider that spans a whole turn, in either direction.
constexpr float SliderValueOfAngle(float degrees, float atStart, float atEnd) {
    const float value = (degrees - atStart) / (atEnd - atStart);
    if (value < 0) return value + 1;
    return value > 1 ? value - 1 : value;
}

}  // namespace Vorn
