#pragma once

#include <string_view>

#include "engine/render/model/Animation.h"

namespace Vorn::AnimatorExtensions {

/// False without a controller. An Animation has only layer 0.
inline bool IsCurrentState(const Animation* controller, int layer, std::string_view stateName) {
    return controller && layer == 0 && !stateName.empty() && controller->CurrentState() == stateName;
}

}  // namespace Vorn::AnimatorExtensions
