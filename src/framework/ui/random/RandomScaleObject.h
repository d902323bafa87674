#pragma once

#include "framework/ui/random/RandomLoop.h"

namespace Vorn {

/// Swells and shrinks between two scales, all axes together.
class RandomScaleObject final : public RandomLoop {
public:
    static void Describe(Type<RandomScaleObject>& type);

private:
    Tween StartCycle(float seconds) override;

    Vec3 _minScale{1};
    Vec3 _maxScale{1};
};

}  // namespace Vorn
