#pragma once

#include <vector>

#include "bake/core/BakeKind.h"

namespace Vorn {

/// Every kind of step that the game's assets need.
std::vector<BakeKind> BakeKinds();

}  // namespace Vorn
