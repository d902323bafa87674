#pragma once

#include <functional>

#include "bake/model/geometry/Surface.h"

namespace Vorn::Modelling {

/// A tube along a curve: a lock of hair, a sleeve, a strap, a tail.
struct Sweep {
    std::vector<glm::vec4> path;  ///< Position and radius of each ring. A radius of 0 makes a point.
    int sides = 8;
    float flat = 1;  ///< Thickness over width.
    /// The direction that the flat side faces at a point of the path. Without it the tube just avoids twisting.
    std::function<glm::vec3(glm::vec3)> facing;
    bool open = false;     ///< Leaves off the domes that close the ends.
    bool grooved = false;  ///< Shades the two edges, to set it off from the locks beside it.

    Surface Build() const;
};

}  // namespace Vorn::Modelling
