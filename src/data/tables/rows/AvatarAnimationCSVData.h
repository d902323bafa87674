#pragma once

#include "data/tables/rows/CatalogueCSVData.h"

namespace Vorn {

/// A doll's motion.
struct AvatarAnimationCSVData : CatalogueCSVData {
    static void Describe(Type<AvatarAnimationCSVData>& type);

    Vorn::Gender Gender{};  ///< Lists match it exactly.
    int ADPackageItemIndex = 0;
    std::string AnimationFileName;
    std::string AnimationFileFolder;
    int DragWidth = 0;  ///< The touch area during this motion; when either side is 0, the body's own.
    int DragHeight = 0;
};

}  // namespace Vorn
