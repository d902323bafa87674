#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Vorn::InstanceMessageUtility {

/// Shows a short hint at a world position, after those that were asked for before. Does nothing when the scene data
/// has placed no InstanceMessage.
void SetInstanceMessage(std::string msg, Vec3 pos);

}  // namespace Vorn::InstanceMessageUtility
