#pragma once

#include "bake/model/geometry/Field.h"
#include "bake/model/geometry/Surface.h"

namespace Vorn::Modelling {

/// The rectangle from `low` to `high`, seen from the front and laid on the solid like a sticker.
/// Whatever overhangs the solid is left off.
Surface LayPatch(const Field& solid, glm::vec2 low, glm::vec2 high, float cell);

}  // namespace Vorn::Modelling
