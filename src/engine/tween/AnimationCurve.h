#pragma once

#include <vector>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// A value over time: cubic pieces between keys. In data: {keys: [{time: 0, value: 0, outTangent: 2}, ...]}.
struct AnimationCurve {
    struct Key {
        static void Describe(Type<Key>& type);

        float time = 0;
        float value = 0;
        float inTangent = 0;  ///< Slopes, in value per time.
        float outTangent = 0;
    };

    static void Describe(Type<AnimationCurve>& type);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    bool IsEmpty() const { return keys.empty(); }
    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    std::vector<Key> keys;  ///< By rising time.
    bool repeats = false;   ///< Beyond its keys it starts over, rather than holding the nearest one's value.
};

}  // namespace Vorn
