#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Has its object's children drawn and touched by their local z, the lowest in front, each as a whole layer that never
/// cuts through another. Children of equal z keep their order.
class DepthOrder final : public Component {};

}  // namespace Vorn
