#pragma once

#include "bake/model/geometry/Surface.h"
#include "bake/model/recipe/Entry.h"
#include "bake/model/rig/Rig.h"

namespace Vorn::Modelling {

/// A recipe's geometry, built once for all its palettes. Its entries point into the recipe's library.
struct Figure {
    /// The colour turns into another between two heights.
    struct Fade {
        Entry colour;
        float from = 0;
        float to = 0;

        float At(float height) const { return glm::clamp((height - from) / (to - from), 0.0f, 1.0f); }
    };
    /// SVG projected onto triangles.
    struct Print {
        Entry drawing;
        float density = 0;   ///< Pixels to a unit of the drawing.
        float girth = 0;     ///< The width after which a drawing that goes all around repeats; 0 for a flat one.
        bool clear = false;  ///< Drawn on nothing and unlit, not on the triangles' colour.
    };

    Surface surface;
    std::vector<Entry> colours;
    std::vector<Fade> fades;
    std::vector<Print> prints;
    std::vector<Rig::Binding> bindings;
    bool twoSided = false;
};

}  // namespace Vorn::Modelling
