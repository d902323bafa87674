#pragma once

#include <vector>

#include "engine/render/model/Model.h"
#include "engine/render/model/ModelGroup.h"

namespace Vorn {

/// Builds a model's nodes as its object's children, and dresses them in the skinned meshes of other models:
///
///     ModelInstance: {model: Avatar/Skeleton, parts: [Parts/Face/Peach, Parts/Hair/Bob]}
class ModelInstance : public ModelGroup {
public:
    static void Describe(Type<ModelInstance>& type);

    /// Creation does this; call it to have the bones while the object is still inactive. Only the first call counts.
    void Build();
    /// The node of that name, built if need be; null when there is none.
    SceneObject* FindBone(std::string_view name);

protected:
    void OnCreate() override { Build(); }

private:
    Asset<Model> _model;
    std::vector<Asset<Model>> _parts;
    bool _built = false;  // Described, because a clone gets copies of the nodes.
};

}  // namespace Vorn
