/*
 * Computes world matrices from parent to child and keeps them, either in a list searched by object
 * or in a table by roster index. Begin first works out the group and its ancestors, so that
 * lookups below the group stop climbing there.
 */
#include "engine/render/paint/SolidSpace.h"

#include <algorithm>
#include <cmath>

namespace Vorn {

namespace {

Mat4 Local(const SceneObject& object, bool aboveGroup) {
    Vec3 scale = object.LocalScale();
    // A scale of (2, -4, 0) gets z = (2 + 4) / 2 = 3.
    if (aboveGroup || scale.z == 0) scale.z = (std::abs(scale.x) + std::abs(scale.y)) / 2;
    return Compose(object.LocalPosition(), object.LocalRotation(), scale);
}

}  // namespace

void SolidSpace::Begin(const SceneObject& group) {
    _objects.clear();
    _roster = nullptr;
    Compute(group, true);
}

void SolidSpace::Begin(const ModelRoster& roster) {
    const std::size_t count = roster.Objects().size();
    Begin(*roster.Objects().front());
    _roster = &roster;
    if (_inRoster.size() < count) _inRoster.resize(count);
    _inRoster.front() = _matrices[_objects.size() - 1];  // The group came last.
    _known.assign(count, 0);
    _known.front() = 1;
}

const Mat4& SolidSpace::MatrixOf(const SceneObject& object) {
    const auto known = std::find(_objects.begin(), _objects.end(), &object);
    return known == _objects.end() ? Compute(object, false) : _matrices[known - _objects.begin()];
}

// Index 0, the group, is known from Begin and ends the recursion.
const Mat4& SolidSpace::MatrixAt(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (!_known[at]) {
        _inRoster[at] = MatrixAt(_roster->Parents()[at]) * Local(*_roster->Objects()[at], false);
        _known[at] = 1;
    }
    return _inRoster[at];
}

const Mat4& SolidSpace::Compute(const SceneObject& object, bool aboveGroup) {
    Mat4 matrix = Local(object, aboveGroup);
    if (const SceneObject* parent = object.Parent()) {
        matrix = (aboveGroup ? Compute(*parent, true) : MatrixOf(*parent)) * matrix;
    }
    // Taken after the parent's matrix, since computing that may have appended ancestors. The deque
    // keeps earlier references valid as it grows.
    const std::size_t index = _objects.size();
    _objects.push_back(&object);
    if (index == _matrices.size()) _matrices.emplace_back();
    return _matrices[index] = matrix;
}

}  // namespace Vorn
