#pragma once

#include "bake/model/geometry/Field.h"
#include "bake/model/geometry/Surface.h"

/// Changes to the part of a surface that lies inside a field. Triangles are split at the border, so it is crisp.
namespace Vorn::Modelling::Cutting {

void Trim(Surface& surface, const Field& region);
void Paint(Surface& surface, const Field& region, int colour);
/// Inks a strip `width` wide just outside the region.
void Outline(Surface& surface, const Field& region, float width);
/// Drops the triangles that lie wholly inside the region, and splits none.
void Hide(Surface& surface, const Field& region);

}  // namespace Vorn::Modelling::Cutting
