#pragma once

#include "bake/core/BakeKind.h"

namespace Vorn {

/// The picture of each room below assets/authored/Preset/, at the path that its `Thumbnail` names.
BakeKind PresetKind();

}  // namespace Vorn
