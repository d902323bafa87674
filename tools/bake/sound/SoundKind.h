#pragma once

#include "bake/core/BakeKind.h"

namespace Vorn {

/// Plays each score assets/sound/<path>.yaml, on the instruments of Instruments.yaml, into Sound/<path>.ogg.
BakeKind SoundKind();

}  // namespace Vorn
