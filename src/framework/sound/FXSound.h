#pragma once

#include "engine/core/describe/Enum.h"

namespace Vorn {

/// The sound effects.
enum class FXSound { None, Btn_Click, Capture, Max };
VORN_ENUM(FXSound, None, Btn_Click, Capture, Max)

}  // namespace Vorn
