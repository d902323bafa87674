#pragma once

#include "bake/model/Figure.h"

namespace Vorn::Modelling {

/// Projects the drawings of a `print` entry onto those triangles that face them and have no print yet.
void ApplyPrint(const Entry& print, bool clear, Surface& surface, std::vector<Figure::Print>& prints);

}  // namespace Vorn::Modelling
