#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

namespace Vorn {

/// Frames of left (x) and right (y) samples, with full scale at 1.
using StereoSound = std::vector<glm::vec2>;

/// Frames per second of every baked sound.
constexpr int SoundRate = 44100;

constexpr std::size_t SoundFrames(double seconds) { return static_cast<std::size_t>(seconds * SoundRate); }

}  // namespace Vorn
