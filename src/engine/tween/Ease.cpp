#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace Vorn {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Bounce(float t) {
    // Four arcs that all fall alike, each a quarter as high as the next; the last ends at its top.
    constexpr float Span = 2.75F;
    float middle = 0.125F;
    float halfWidth = 0.125F;
    const float x = t * Span;
    while (halfWidth < 1 && x > middle + halfWidth) {
        middle += 3 * halfWidth;
        halfWidth *= 2;
    }
    return halfWidth * halfWidth - (x - middle) * (x - middle);
}

/// The In curve of each family, in the order of Ease. The other two are made by mirroring it.
constexpr float (*Families[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },  // Dips by a tenth.
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3F); },
    Bounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    if (ease == Ease::PingPong) return 1 - std::abs(2 * t - 1);
    if (ease < Ease::InQuad || ease > Ease::InOutBounce || t == 0 || t == 1) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Vorn
