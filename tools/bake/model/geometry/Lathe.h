#pragma once

#include "bake/model/geometry/Surface.h"

namespace Vorn::Modelling {

/// A profile turned about the y axis: a skirt, a hat, a collar, a wheel.
struct Lathe {
    /// A pattern that repeats `count` times in a full turn, and grows from nothing at the top to `depth` at the hem.
    struct Wave {
        float count = 0;
        float depth = 0;
    };

    std::vector<glm::vec2> profile;  ///< Radius and height, from the top down.
    int sides = 16;
    glm::vec2 arc{0, 360};  ///< Degrees from +z towards +x.
    Wave pleats;            ///< Folds in and out.
    Wave scallops;          ///< Round lobes, with notches cut between them.
    float line = 0;         ///< Width of the ink line along the hem.

    /// The profile of a ball of radius 1.
    static std::vector<glm::vec2> Semicircle(int spans);

    Surface Build() const;
};

}  // namespace Vorn::Modelling
