#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Runtime.h"

namespace Vorn::Random {
namespace {

// The generator's output is standard but the library's distributions are not, so the ranges are made here.
struct Source {
    std::mt19937_64 generator{0};
};

std::uint64_t Next() { return Runtime::Get<Source>().generator(); }

}  // namespace

void Seed(std::uint64_t seed) { Runtime::Get<Source>().generator.seed(seed); }

std::size_t Index(std::size_t count) { return count == 0 ? 0 : Next() % count; }

int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<std::int64_t>(Index(static_cast<std::size_t>(std::int64_t{max} - min))));
}

float Value() {
    constexpr std::uint64_t steps = (1U << 24U) - 1;
    return static_cast<float>(Next() & steps) / static_cast<float>(steps);
}

float Range(float min, float max) { return std::lerp(min, max, Value()); }

}  // namespace Vorn::Random
