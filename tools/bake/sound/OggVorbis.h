#pragma once

#include <string>

#include "bake/sound/StereoSound.h"

namespace Vorn {

/// The bytes of an Ogg Vorbis file, always the same for the same sound. Throws std::runtime_error.
std::string EncodeOggVorbis(const StereoSound& sound);

}  // namespace Vorn
