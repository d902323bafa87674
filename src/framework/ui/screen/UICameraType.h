#pragma once

#include "engine/core/describe/Enum.h"

namespace Vorn {

/// The four cameras of the screen.
enum class UICameraType { DefaultCamera, ObjectCamera, UICamera, TopLayerCamera };
VORN_ENUM(UICameraType, DefaultCamera, ObjectCamera, UICamera, TopLayerCamera)

}  // namespace Vorn
