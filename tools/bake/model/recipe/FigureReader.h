#pragma once

#include "bake/model/Figure.h"
#include "bake/model/recipe/Library.h"

namespace Vorn::Modelling {

/// Builds the recipe's `pieces`.
Figure ReadFigure(const Library& library, const Rig& rig);

}  // namespace Vorn::Modelling
