#pragma once

#include <vector>

#include "engine/core/Signal.h"

namespace Vorn {

/// What the root runs at its creation, in order, once it has the reachability poller and the scene controller. The
/// application fills `Runtime::Get<StartUpSteps>()` before the first scene loads.
///
/// The framework's own two steps have their places in this list too: SoundManager::Initialize comes before the options
/// are loaded, which set its volumes, and TimeUtility::InitTime before the notifications.
struct StartUpSteps {
    std::vector<Action> steps;
};

}  // namespace Vorn
