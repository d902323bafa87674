#pragma once

#include "engine/scene/RectTransform.h"

/// Placing and comparing canvas rectangles.
namespace Vorn::RectTransformExtensions {

/// In world units, from the size delta and the world scale; turns are ignored. A mirrored one has a negative size.
Rect WorldRect(const RectTransform& rect);
/// Touching is not overlapping. With `allowInverse`, mirrored rectangles count for the area they cover.
bool Overlaps(const RectTransform& a, const RectTransform& b, bool allowInverse = false);

/// Each puts one edge so far inside its anchor, and leaves the other edges.
void SetLeft(RectTransform& rect, float left);
void SetRight(RectTransform& rect, float right);
void SetTop(RectTransform& rect, float top);
void SetBottom(RectTransform& rect, float bottom);

}  // namespace Vorn::RectTransformExtensions
