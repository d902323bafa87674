#pragma once

#include <string>

namespace Vorn {

/// A mono WAV file of 441 Hz at half the full level.
std::string Tone(float seconds);

}  // namespace Vorn
