/*
 * Ties the bone names of a mesh to scene objects, which BindTo looks up below a skeleton and Bone
 * hands out by index.
 */
#include "engine/render/model/SkinnedMeshRenderer.h"

#include "engine/render/model/Skeleton.h"

namespace Vorn {

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>()
        .Field("bones", &SkinnedMeshRenderer::_bones)
        .Field("rootBone", &SkinnedMeshRenderer::_rootBone);
}

std::vector<std::string> SkinnedMeshRenderer::BoneNames() const {
    return GetMesh() ? GetMesh()->boneNames : std::vector<std::string>();
}

std::string SkinnedMeshRenderer::RootBoneName() const { return GetMesh() ? GetMesh()->rootBoneName : ""; }

void SkinnedMeshRenderer::BindTo(const SceneObject& skeleton) {
    _bones.clear();
    // A name that is not found still takes its place, as an empty entry, so the mesh's bone
    // indices stay true.
    for (const std::string& name : BoneNames()) _bones.emplace_back(Skeleton::FindBone(skeleton, name));
    _rootBone = Skeleton::FindBone(skeleton, RootBoneName());
    ++_bindingVersion;
}

// Null past the end, as before any binding; the index must not be negative.
const SceneObject* SkinnedMeshRenderer::Bone(int index) const {
    return index < std::ssize(_bones) ? _bones[index].Get() : nullptr;
}

}  // namespace Vorn
