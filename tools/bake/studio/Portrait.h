#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/studio/Wardrobe.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace Vorn {

/// One picture to take of a doll or of another model. Models are named by their resource paths.
struct Portrait {
    std::string model = "Avatar/Skeleton";
    std::vector<Wardrobe::Part> worn;
    std::string motion;  ///< Empty for the model's own, if it has one.
    float time = 0;
    float turn = 0;
    float tilt = 0;
    std::optional<Rect> frame;  ///< In metres. Without it, everything is fitted into the picture.
    Int2 size{192, 192};
    std::optional<Color> figurine;  ///< Drawn in the shades of this colour alone.

    /// Takes off whatever the part overlaps, as the game does.
    void Wear(const Wardrobe::Part& part);
    /// Applies those of `parts`, `only`, `model`, `motion`, `time`, `turn`, `tilt`, `frame`, `size` and `figurine`
    /// that are given.
    void Apply(const Value& settings, const Wardrobe& wardrobe);

    /// Every model that it needs.
    std::vector<std::string> Models() const;
    /// A text that differs whenever the picture would, for the same model files.
    std::string Fingerprint() const;
};

}  // namespace Vorn
