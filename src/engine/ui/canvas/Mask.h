#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Cuts what is below its object, and the touches on it, to the object's rectangle.
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type);

    /// Of the corners, in canvas units; never more than half the shorter side, which makes a square a circle.
    float Radius() const;
    bool Contains(Vec2 localPoint) const;

private:
    float _radius = 0;
};

}  // namespace Vorn
