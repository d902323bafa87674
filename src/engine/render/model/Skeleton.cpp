/*
 * Searches depth first: each child is tested before its own descendants, and those before the next
 * sibling, while `root` itself is never a match.
 */
#include "engine/render/model/Skeleton.h"

#include "engine/render/model/SkinnedMeshRenderer.h"

namespace Vorn::Skeleton {

SceneObject* FindBone(const SceneObject& root, std::string_view name) {
    for (SceneObject* child : root.Children()) {
        if (child->Name() == name && !child->GetComponent<SkinnedMeshRenderer>()) return child;
        if (SceneObject* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace Vorn::Skeleton
