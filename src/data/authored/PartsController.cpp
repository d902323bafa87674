/*
 * Describes a wearable part and builds one from a model, copying the root bone and bone names out
 * of the mesh into the part.
 */
#include "data/authored/PartsController.h"

namespace Vorn {

void PartsController::Describe(Type<PartsController>& type) {
    using Self = PartsController;
    type.Field("_skinnedMeshRenderer", &Self::_skinnedMeshRenderer)
        .Field("_rootboneName", &Self::_rootboneName)
        .Field("_boneNameList", &Self::_boneNameList);
}

PartsController& PartsController::Create(const Model& model) {
    SceneObject& object = model.InstantiateSkin();
    auto& mesh = object.RequireComponent<Vorn::SkinnedMeshRenderer>();
    auto& part = object.AddComponent<PartsController>();
    // SkinnedMeshRenderer() dereferences this without a test, so it is set before the part is
    // handed out.
    part._skinnedMeshRenderer = &mesh;
    part._rootboneName = mesh.RootBoneName();
    part._boneNameList = mesh.BoneNames();
    return part;
}

}  // namespace Vorn
