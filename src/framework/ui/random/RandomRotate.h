#pragma once

#include "framework/ui/random/RandomLoop.h"

namespace Vorn {

/// Sways between two sets of Euler angles, each axis by itself.
class RandomRotate final : public RandomLoop {
public:
    static void Describe(Type<RandomRotate>& type);

private:
    Tween StartCycle(float seconds) override;

    Vec3 _minRotate;
    Vec3 _maxRotate;
};

}  // namespace Vorn
