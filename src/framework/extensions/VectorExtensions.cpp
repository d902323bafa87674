/*
 * Cleans small components out of vectors, shifts lists of vectors and turns a direction into a
 * rotation.
 */
#include "framework/extensions/VectorExtensions.h"

#include <cmath>

namespace Vorn::VectorExtensions {

namespace {

Vec3 ZeroBelow(Vec3 v, float limit) {
    for (int i = 0; i < 3; ++i) {
        // Strictly below: a component equal to the limit is kept.
        if (std::abs(v[i]) < limit) v[i] = 0;
    }
    return v;
}

}  // namespace

Vec3 ZEROe3(Vec3 v) { return ZeroBelow(v, 1e-3F); }
Vec3 ZEROe4(Vec3 v) { return ZeroBelow(v, 1e-4F); }
Vec3 ZEROe5(Vec3 v) { return ZeroBelow(v, 1e-5F); }

std::vector<Vec3> Add(std::vector<Vec3> array, Vec3 w) {
    for (Vec3& v : array) v += w;
    return array;
}

Quat ToQuaternion(Vec3 v) {
    const float level = std::hypot(v.x, v.z);
    // Straight up or down has no heading, so yaw is set to 0; atan2 could return half a turn for a
    // negative zero in z. For (0, 1, 1) pitch is -45 degrees and yaw 0.
    const float yaw = level > 0 ? std::atan2(v.x, v.z) : 0;
    return FromEuler(glm::degrees(Vec3(-std::atan2(v.y, level), yaw, 0)));
}

}  // namespace Vorn::VectorExtensions
