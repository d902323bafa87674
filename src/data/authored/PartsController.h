#pragma once

#include <string>
#include <vector>

#include "engine/render/model/Model.h"
#include "engine/render/model/SkinnedMeshRenderer.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// A part that a doll wears: its mesh, and the names of the bones that the doll binds it to.
class PartsController : public CommonBehaviour {
public:
    static void Describe(Type<PartsController>& type);

    /// A new object at the top of the scene that shows the model's skinned mesh. Throws DataError when it has none.
    static PartsController& Create(const Model& model);

    Vorn::SkinnedMeshRenderer& SkinnedMeshRenderer() const { return *_skinnedMeshRenderer; }
    const std::string& RootBoneName() const { return _rootboneName; }
    /// In the mesh's bone order.
    const std::vector<std::string>& BoneNameList() const { return _boneNameList; }

private:
    Ref<Vorn::SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::string _rootboneName;
    std::vector<std::string> _boneNameList;
};

}  // namespace Vorn
