#pragma once

#include "engine/scene/Task.h"

namespace Vorn::PermissionPrompt {

/// Explains why the game needs the storage permission, and asks again and again. It ends only once that is granted;
/// when the device will ask no more, the player can only go to its settings or quit.
Task AskUntilGranted();

}  // namespace Vorn::PermissionPrompt
