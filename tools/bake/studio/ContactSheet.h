#pragma once

#include "bake/studio/Photographer.h"
#include "bake/studio/Sittings.h"

namespace Vorn {

/// Many views of many models in one picture, to judge them by eye.
struct ContactSheet {
    /// Starts of resource paths, such as "Parts/H/", "Pet/cat" or "AvatarAnimation/". A part is shown worn.
    std::vector<std::string> subjects;
    std::vector<int> with;  ///< Parts to put on the doll first.
    bool boy = false;       ///< Dresses the boy in what is not just for girls.
    bool random = false;    ///< Starts each subject from another random outfit.
    unsigned seed = 0;      ///< Picks the random outfits; a seed always picks the same.
    std::string motion;
    std::vector<float> times{0};
    std::vector<float> turns{0, 40, 90, 180};
    float tilt = 0;
    std::vector<float> frame;  ///< Left, bottom, right and top, in centimetres.
    int height = 400;          ///< Of one view, in pixels.
    int columns = 8;

    /// Also prints each subject with its count of triangles, in the order shown.
    Bitmap Draw(const BakeFolders& folders) const;
};

}  // namespace Vorn
