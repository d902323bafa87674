#pragma once

#include "engine/core/describe/Enum.h"

namespace Vorn {

/// The game's scenes. This is the scene table too: each member from Logo to Loading is named as its scene is.
enum class SceneType { None, Logo, Title, Main, Loading, Max };
VORN_ENUM(SceneType, None, Logo, Title, Main, Loading, Max)

}  // namespace Vorn
