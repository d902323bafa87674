#pragma once

#include "bake/sound/StereoSound.h"

namespace Vorn {

/// Adds the echo of a small, soft room, and lengthens the sound until that has died away. `amount` is from 0 to 1.
void AddReverb(StereoSound& sound, float amount);

}  // namespace Vorn
