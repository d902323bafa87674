/*
 * Works out canvas rectangles in world units, compares them, and moves single edges through the
 * offsets from the anchors.
 */
#include "framework/extensions/RectTransformExtensions.h"

namespace Vorn::RectTransformExtensions {

namespace {

Rect Upright(const Rect& rect) {
    // Sorts the corners per axis, so a rectangle from x 60 with width -100 becomes one from -40 to
    // 60.
    return Rect::Between(glm::min(rect.Min(), rect.Max()), glm::max(rect.Min(), rect.Max()));
}

}  // namespace

Rect WorldRect(const RectTransform& rect) {
    const Vec2 size = rect.SizeDelta() * Vec2(rect.Object().WorldScale());
    // The pivot is the point that sits at the world position. With size 100 by 50, pivot (0.5,
    // 0.5) and position (10, 20), the corner is (-40, -5).
    const Vec2 corner = Vec2(rect.Object().WorldPosition()) - size * rect.Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

bool Overlaps(const RectTransform& a, const RectTransform& b, bool allowInverse) {
    return allowInverse ? Upright(WorldRect(a)).Overlaps(Upright(WorldRect(b))) : WorldRect(a).Overlaps(WorldRect(b));
}

void SetLeft(RectTransform& rect, float left) { rect.SetOffsetMin({left, rect.OffsetMin().y}); }
// Offsets grow to the right and upward, so an inset from the right or top edge has to be negated.
void SetRight(RectTransform& rect, float right) { rect.SetOffsetMax({-right, rect.OffsetMax().y}); }
void SetTop(RectTransform& rect, float top) { rect.SetOffsetMax({rect.OffsetMax().x, -top}); }
void SetBottom(RectTransform& rect, float bottom) { rect.SetOffsetMin({rect.OffsetMin().x, bottom}); }

}  // namespace Vorn::RectTransformExtensions
