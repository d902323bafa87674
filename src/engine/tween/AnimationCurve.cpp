/*
 * Evaluates a curve by finding the two keys around a time and blending them with a cubic that
 * meets both values and slopes. The search relies on keys sorted by rising time, which nothing
 * here checks.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Vorn {

void AnimationCurve::Key::Describe(Type<Key>& type) {
    type.Field("time", &Key::time)
        .Field("value", &Key::value)
        .Field("inTangent", &Key::inTangent)
        .Field("outTangent", &Key::outTangent);
}

void AnimationCurve::Describe(Type<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::keys).Field("repeats", &AnimationCurve::repeats);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Keys at the same or reversed times get slope 0, which avoids a division by zero.
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float length = keys.back().time - keys.front().time;
    // Whole lengths are taken off: with keys from 1 to 3, time 6 becomes 6 - 2 * 2 = 2.
    if (repeats && length > 0) time -= std::floor((time - keys.front().time) / length) * length;

    // The strict comparison keeps `span` above zero, even where two keys share a time.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // Slopes are per unit of time, so `span` scales them to the piece.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (u * from.outTangent - t * next->inTangent);
}

}  // namespace Vorn
