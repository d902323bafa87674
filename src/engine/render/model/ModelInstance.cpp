/*
 * Fills its object with a model's nodes once, then adds the skins of the other parts and binds
 * them to those same bones.
 */
#include "engine/render/model/ModelInstance.h"

#include "engine/render/model/Skeleton.h"
#include "engine/render/model/SkinnedMeshRenderer.h"

namespace Vorn {

void ModelInstance::Describe(Type<ModelInstance>& type) {
    type.Field("model", &ModelInstance::_model)
        .Field("parts", &ModelInstance::_parts)
        .Field("built", &ModelInstance::_built);
}

void ModelInstance::Build() {
    // Set before the work starts, so a nested call, or a clone that copied the flag, builds
    // nothing twice.
    if (std::exchange(_built, true)) return;
    if (_model) _model->BuildNodes(Object());
    for (const Asset<Model>& part : _parts) {
        if (part) part->InstantiateSkin(&Object()).RequireComponent<SkinnedMeshRenderer>().BindTo(Object());
    }
}

SceneObject* ModelInstance::FindBone(std::string_view name) {
    Build();
    return Skeleton::FindBone(Object(), name);
}

}  // namespace Vorn
