#pragma once

#include "bake/core/BakeKind.h"

namespace Vorn {

/// The recipes below assets/models/, as glTF files at the same paths: one for each palette.
BakeKind ModelKind();

/// The doll's motions in assets/motions/, as glTF files in AvatarAnimation/.
BakeKind MotionKind();

}  // namespace Vorn
