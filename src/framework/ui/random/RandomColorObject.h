#pragma once

#include "framework/ui/random/RandomLoop.h"

namespace Vorn {

/// Drifts through the colours between two, each channel by itself.
class RandomColorObject final : public RandomLoop {
public:
    static void Describe(Type<RandomColorObject>& type);

private:
    Tween StartCycle(float seconds) override;

    Color _minColor;
    Color _maxColor;
};

}  // namespace Vorn
