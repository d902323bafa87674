#pragma once

#include "bake/model/geometry/Field.h"
#include "bake/model/recipe/Library.h"

namespace Vorn::Modelling {

/// Turns the shapes of a recipe into distance fields.
class ShapeReader {
public:
    explicit ShapeReader(const Library& library) : _library(library) {}

    /// A shape is a name from `shapes`, one step, or a list of steps that are combined in order.
    /// `otherKeys` may stand beside a single step's own, for the caller to read.
    Field Read(const Entry& shape, const Entry::Keys& otherKeys = {});

private:
    Field ReadStep(const Entry& step, Entry::Keys allowed);
    Field ReadSolid(const Entry& step, Entry::Keys& allowed);

    const Library& _library;
    int _depth = 0;
};

}  // namespace Vorn::Modelling
