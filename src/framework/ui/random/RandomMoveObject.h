#pragma once

#include "framework/ui/random/RandomLoop.h"

namespace Vorn {

/// Wanders in a box around the place that it had at its creation, straight or in curves.
class RandomMoveObject final : public RandomLoop {
public:
    static void Describe(Type<RandomMoveObject>& type);
    RandomMoveObject();

private:
    void OnCreate() override { _center = Object().LocalPosition(); }
    Tween StartCycle(float seconds) override;
    Vec3 RandomPoint() const;

    Vec2 _moveDistance;  // The size of the box.
    bool _isSpline = false;
    Vec3 _center;
};

}  // namespace Vorn
