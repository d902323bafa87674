#pragma once

#include <cstddef>
#include <cstdint>

/// The game's random numbers: the same seed gives the same run on every machine. Unseeded, the seed is 0.
namespace Vorn::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when there is no such number.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
/// A position in a list of `count` entries; 0 for an empty one.
std::size_t Index(std::size_t count);

}  // namespace Vorn::Random
