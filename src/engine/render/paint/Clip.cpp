/*
 * Narrows clips and adds them to fingerprints. An upright rectangle with square corners needs only
 * whole-pixel bounds, while a turned or rounded one also gets a Shape.
 */
#include "engine/render/paint/Clip.h"

#include <algorithm>
#include <cmath>

namespace Vorn {

Clip Clip::Within(Vec2 center, Vec2 toRight, Vec2 toTop, float radius) const {
    const Vec2 halfSize(glm::length(toRight), glm::length(toTop));
    // Sides without a usable area would break the divisions below, so they give an empty clip,
    // which touches nothing.
    if (!std::isnormal(halfSize.x * halfSize.y) || !std::isfinite(center.x + center.y)) return {};

    Clip inner = *this;
    Vec2 reach = glm::abs(toRight) + glm::abs(toTop);
    if (radius > 0 || std::abs(toRight.y) + std::abs(toTop.x) > 0.01F) {
        radius = std::max(std::min({radius, halfSize.x, halfSize.y}), 0.5F);
        // Replaces an outer shape, of which only the bounds still count; an upright inner
        // rectangle keeps the outer one.
        inner.shape = Shape{center, toRight / halfSize.x, toTop / halfSize.y, halfSize, radius};
        reach += 0.5F;  // Room for the smooth edge.
    }
    inner.min = glm::round(glm::clamp(center - reach, Vec2(min), Vec2(max)));
    inner.max = glm::round(glm::clamp(center + reach, Vec2(min), Vec2(max)));
    return inner;
}

void Clip::AddTo(Fingerprint& print) const {
    print.Add(min);
    print.Add(max);
    print.Add(shape.has_value());
    if (!shape) return;
    for (const Vec2& vector : {shape->center, shape->right, shape->up, shape->halfSize}) print.Add(vector);
    print.Add(shape->radius);
}

}  // namespace Vorn
