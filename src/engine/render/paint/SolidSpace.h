#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/render/model/ModelRoster.h"

namespace Vorn {

/// World matrices for the objects of one ModelGroup as they would be if nothing had flattened it: from the group
/// upwards, and wherever it is 0, the z scale follows the x and y scales. Good only until something moves.
class SolidSpace {
public:
    /// Forgets the last group.
    void Begin(const SceneObject& group);
    /// The same, for the group whose roster it is, whose objects MatrixAt then finds by their index. The roster must
    /// last until the next Begin.
    void Begin(const ModelRoster& roster);
    /// The reference lasts until the next Begin.
    const Mat4& MatrixOf(const SceneObject& object);
    const Mat4& MatrixAt(int index);

private:
    const Mat4& Compute(const SceneObject& object, bool aboveGroup);

    // A doll has a few dozen objects, among which a search beats a hash.
    std::vector<const SceneObject*> _objects;
    std::deque<Mat4> _matrices;

    const ModelRoster* _roster = nullptr;
    std::vector<Mat4> _inRoster;
    std::vector<std::uint8_t> _known;  // Of _inRoster.
};

}  // namespace Vorn
