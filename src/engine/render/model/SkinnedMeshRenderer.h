#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/model/MeshRenderer.h"

namespace Vorn {

/// A mesh that bends with bones, which may be any objects. Vertices whose bone is empty stay as they were modelled,
/// relative to this object.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    /// What the mesh calls its bones, in the order of Bones.
    std::vector<std::string> BoneNames() const;
    std::string RootBoneName() const;

    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<SceneObject>> bones) {
        _bones = std::move(bones);
        ++_bindingVersion;
    }
    Ref<SceneObject> RootBone() const { return _rootBone; }
    void SetRootBone(Ref<SceneObject> bone) { _rootBone = bone; }
    /// Takes each bone, and the root, from the first object of its name below `skeleton`.
    void BindTo(const SceneObject& skeleton);

    const SceneObject* Bone(int index) const final;
    /// Changes whenever the bones do.
    std::uint64_t BindingVersion() const { return _bindingVersion; }

private:
    std::vector<Ref<SceneObject>> _bones;
    std::uint64_t _bindingVersion = 0;
    Ref<SceneObject> _rootBone;
};

}  // namespace Vorn
