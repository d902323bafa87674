/*
 * Supplies RandomLoop with a tween that turns the object to random local angles between _minRotate
 * and _maxRotate.
 */
#include "framework/ui/random/RandomRotate.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Vorn {

void RandomRotate::Describe(Type<RandomRotate>& type) {
    using Self = RandomRotate;
    type.Field("_minAniTime", &Self::_minTime)
        .Field("_maxAniTime", &Self::_maxTime)
        .Field("_tweenTypeList", &Self::_eases)
        .Field("_minRotate", &Self::_minRotate)
        .Field("_maxRotate", &Self::_maxRotate);
}

Tween RandomRotate::StartCycle(float seconds) {
    // With a vector of shares, glm::mix blends each axis by its own: from 0 to 90 degrees, a share
    // of 0.5 gives 45.
    const Vec3 shares{Random::Value(), Random::Value(), Random::Value()};
    return Tweens::LocalRotate(Object(), glm::mix(_minRotate, _maxRotate, shares), seconds);
}

}  // namespace Vorn
