#include "engine/render/paint/SolidSpace.h"

#include <algorithm>
#include <cmath>

namespace Vorn {

void SolidSpace::Begin(const SceneObject& group) {
    _objects.clear();
    Compute(group, true);
}

const Mat4& SolidSpace::MatrixOf(const SceneObject& object) {
    const auto known = std::find(_objects.begin(), _objects.end(), &object);
    return known == _objects.end() ? Compute(object, false) : _matrices[known - _objects.begin()];
}

const Mat4& SolidSpace::Compute(const SceneObject& object, bool aboveGroup) {
    Vec3 scale = object.LocalScale();
    if (aboveGroup || scale.z == 0) scale.z = (std::abs(scale.x) + std::abs(scale.y)) / 2;
    Mat4 matrix = Compose(object.LocalPosition(), object.LocalRotation(), scale);
    if (const SceneObject* parent = object.Parent()) {
        matrix = (aboveGroup ? Compute(*parent, true) : MatrixOf(*parent)) * matrix;
    }
    const std::size_t index = _objects.size();
    _objects.push_back(&object);
    if (index == _matrices.size()) _matrices.emplace_back();
    return _matrices[index] = matrix;
}

}  // namespace Vorn
