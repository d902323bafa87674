/*
 * Tweens a value from _minAlpha to _maxAlpha in each cycle and hands it to the derived class's
 * SetAlpha.
 */
#include "framework/ui/random/RandomFade.h"

#include <cmath>
#include <numbers>

#include "engine/tween/Tweens.h"

namespace Vorn {

void RandomFade::Describe(Type<RandomFade>& type) {
    using Self = RandomFade;
    type.Field("_minAniTime", &Self::_minTime)
        .Field("_maxAniTime", &Self::_maxTime)
        .Field("_tweenTypeList", &Self::_eases)
        .Field("_minAlpha", &Self::_minAlpha)
        .Field("_maxAlpha", &Self::_maxAlpha)
        .Field("_isPingpong", &Self::_isPingpong);
}

Tween RandomFade::StartCycle(float seconds) {
    return Tweens::Value(this, _minAlpha, _maxAlpha, seconds, [this](float value) {
        // For a range of 0 to 1, the value 0.5 gives sin(pi / 2) = 1 and both ends give 0. The
        // limits are then places on the wave, not opacities.
        SetAlpha(_isPingpong ? std::sin(value * std::numbers::pi_v<float>) : value);
    });
}

}  // namespace Vorn
