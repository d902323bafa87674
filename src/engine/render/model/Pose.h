#pragma once

#include "engine/core/Math.h"

namespace Vorn {

/// Where a node is within its parent.
struct Pose {
    Mat4 Matrix() const { return Compose(position, rotation, scale); }

    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

}  // namespace Vorn
