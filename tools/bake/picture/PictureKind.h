#pragma once

#include "bake/core/BakeKind.h"

namespace Vorn {

/// The drawings below assets/pictures/, as PNG files at the same paths.
///
/// A file named *.sheet.svg gives a picture for each of its cells. A file whose name starts with an underscore gives
/// none: it is there for the drawings of its folder to include. A room background also gives its thumbnail.
BakeKind PictureKind();

}  // namespace Vorn
