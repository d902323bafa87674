#include "engine/core/Math.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace Vorn {
namespace {

float WrappedDegrees(double radians) {
    const double degrees = glm::degrees(radians);
    // What is left of a zero angle after rounding must not come out as 359.99997.
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    const float length = glm::length(axis);
    return length > 0 ? glm::angleAxis(glm::radians(degrees), axis / length) : Quat();
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = glm::clamp(-m[2][1], -1.0, 1.0);
    const float x = WrappedDegrees(std::asin(sinX));
    // Looking straight up or down, y and z are the same axis; y takes the whole turn.
    if (std::abs(sinX) > 0.9999999) return {x, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Vorn
