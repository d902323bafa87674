#pragma once

#include "bake/core/BakeKind.h"

namespace Vorn {

/// Pictures of baked models: the files below assets/portraits/, as PNG files at the same paths, and a thumbnail of
/// every part, motion, pet and vehicle.
BakeKind PortraitKind();

}  // namespace Vorn
