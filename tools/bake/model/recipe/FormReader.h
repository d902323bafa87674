#pragma once

#include "bake/model/geometry/Surface.h"
#include "bake/model/recipe/ShapeReader.h"

/// The bare surface of each kind of piece, before it is cut, coloured and placed.
namespace Vorn::Modelling::FormReader {

/// The field of a `shape` piece.
Field Solid(const Entry& piece, ShapeReader& shapes);
/// Finely meshed: the caller simplifies it.
Surface Shape(const Entry& piece, ShapeReader& shapes);
Surface Ball(const Entry& piece);
Surface Swept(const Entry& piece);
Surface Locks(const Entry& piece, const Library& library);
Surface Turned(const Entry& piece);
Surface Patch(const Entry& piece, ShapeReader& shapes);

}  // namespace Vorn::Modelling::FormReader
