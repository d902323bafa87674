/*
 * Supplies RandomLoop with a tween to a random scale between _minScale and _maxScale.
 */
#include "framework/ui/random/RandomScaleObject.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Vorn {

void RandomScaleObject::Describe(Type<RandomScaleObject>& type) {
    using Self = RandomScaleObject;
    type.Field("_minScaleTime", &Self::_minTime)
        .Field("_maxScaleTime", &Self::_maxTime)
        .Field("_aniTweenType", &Self::_eases)
        .Field("_minScale", &Self::_minScale)
        .Field("_maxScale", &Self::_maxScale);
}

Tween RandomScaleObject::StartCycle(float seconds) {
    // One share serves all axes, which keeps them in step: from 1 to 2, a share of 0.25 gives 1.25
    // on each.
    return Tweens::Scale(Object(), glm::mix(_minScale, _maxScale, Random::Value()), seconds);
}

}  // namespace Vorn
