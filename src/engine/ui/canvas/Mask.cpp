/*
 * Tests points against a rectangle with rounded corners.
 */
#include "engine/ui/canvas/Mask.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace Vorn {

void Mask::Describe(Type<Mask>& type) { type.Field("radius", &Mask::_radius); }

float Mask::Radius() const {
    const Vec2 half = Object().Rectangle()->Size() / 2.0F;
    return std::max(0.0F, std::min({_radius, half.x, half.y}));
}

bool Mask::Contains(Vec2 localPoint) const {
    const Rect rect = Object().Rectangle()->LocalRect();
    const float radius = Radius();
    // With size 100 x 60 and radius 10 the core reaches 40 x 20 from the center. A point 48 and 28
    // away is 8 and 8 past it, about 11.3 in all, and so outside.
    const Vec2 pastCore = glm::abs(localPoint - rect.Center()) - (rect.Size() / 2.0F - radius);
    return glm::length(glm::max(pastCore, 0.0F)) <= radius;
}

}  // namespace Vorn
