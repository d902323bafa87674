#pragma once

#include "bake/model/geometry/Field.h"
#include "bake/model/geometry/Surface.h"

namespace Vorn::Modelling {

/// The surface of a bounded field, with a vertex in every cube of side `cell` that it passes through.
Surface MeshField(const Field& field, float cell);

/// Reduces the surface to about `triangles`, keeping its open edges and the borders between its finishes.
/// `bending` tells, from 0 to 1, how much the surface will bend at a point: such places keep vertices even where flat.
void Simplify(Surface& surface, size_t triangles, const std::function<float(glm::vec3)>& bending);

}  // namespace Vorn::Modelling
