#pragma once

#include "bake/model/geometry/Field.h"
#include "bake/model/geometry/Surface.h"

namespace Vorn::Modelling {

/// Mends the slivers and folds that simplifying leaves, which outlines show as stray lines. It turns edges and slides
/// vertices over the field wherever triangles then face more nearly as the field does. Borders stay as they are, and so
/// do the vertices at which `bending` is above a half.
void Fair(Surface& surface, const Field& field, const std::function<float(glm::vec3)>& bending);

}  // namespace Vorn::Modelling
