#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/StereoSound.h"

namespace Vorn {

/// Plays the score. The sound has the score's loudness, or less where that would bring a peak near full scale.
StereoSound Mixdown(const Score& score);

}  // namespace Vorn
