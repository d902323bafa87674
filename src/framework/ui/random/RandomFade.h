#pragma once

#include "framework/ui/random/RandomLoop.h"

namespace Vorn {

/// Base of the loops that run an opacity from `_minAlpha` to `_maxAlpha` in each cycle. With `_isPingpong` the value
/// is taken along half a sine wave, so that 0 to 1 fades in and out again.
class RandomFade : public RandomLoop {
public:
    static void Describe(Type<RandomFade>& type);

private:
    virtual void SetAlpha(float alpha) = 0;
    Tween StartCycle(float seconds) final;

    float _minAlpha = 0;
    float _maxAlpha = 1;
    bool _isPingpong = false;
};

}  // namespace Vorn
