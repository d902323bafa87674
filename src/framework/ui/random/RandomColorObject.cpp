/*
 * Supplies RandomLoop with a tween that tints the object towards a random colour between _minColor
 * and _maxColor, alpha included.
 */
#include "framework/ui/random/RandomColorObject.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Vorn {

void RandomColorObject::Describe(Type<RandomColorObject>& type) {
    using Self = RandomColorObject;
    type.Field("_minColorTime", &Self::_minTime)
        .Field("_maxColorTime", &Self::_maxTime)
        .Field("_aniTweenType", &Self::_eases)
        .Field("_minColor", &Self::_minColor)
        .Field("_maxColor", &Self::_maxColor);
}

Tween RandomColorObject::StartCycle(float seconds) {
    // Takes a pointer to a member, so that one function serves all four channels. Between black
    // and white the target may be (0.2, 0.9, 0.5), not just a grey.
    const auto draw = [this](float Color::*channel) { return Random::Range(_minColor.*channel, _maxColor.*channel); };
    return Tweens::Tint(Object(), {draw(&Color::r), draw(&Color::g), draw(&Color::b), draw(&Color::a)}, seconds);
}

}  // namespace Vorn
