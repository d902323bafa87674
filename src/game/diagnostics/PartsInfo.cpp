/*
 * Creates a part's skinned mesh beneath its own object at creation, then takes the mesh's bone
 * names if the template lists none; without a model it leaves everything as described.
 */
#include "game/diagnostics/PartsInfo.h"

#include "engine/render/model/SkinnedMeshRenderer.h"

namespace Vorn {

void PartsInfo::Describe(Type<PartsInfo>& type) {
    type.Field("RootboneName", &PartsInfo::RootboneName)
        .Field("BoneNames", &PartsInfo::BoneNames)
        .Field("bUseWantShader", &PartsInfo::bUseWantShader)
        .Field("_model", &PartsInfo::_model);
}

void PartsInfo::OnCreate() {
    if (!_model) return;
    const auto& mesh = _model->InstantiateSkin(&Object()).RequireComponent<SkinnedMeshRenderer>();
    if (BoneNames.empty()) BoneNames = mesh.BoneNames();
}

}  // namespace Vorn
