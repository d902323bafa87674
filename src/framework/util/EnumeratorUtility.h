#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Task.h"

namespace Vorn::EnumeratorUtility {

/// A task, not yet started, that runs `action` after WaitSecond::Get(duration).
Task WaitForSecond(Action action, float duration);

}  // namespace Vorn::EnumeratorUtility
