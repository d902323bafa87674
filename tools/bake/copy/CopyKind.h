#pragma once

#include "bake/core/BakeKind.h"

namespace Vorn {

/// The sources that the game reads as they are written: tables, scenes, templates, authored data and the configuration.
BakeKind CopyKind();

}  // namespace Vorn
