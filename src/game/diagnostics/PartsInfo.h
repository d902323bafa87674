#pragma once

#include <string>
#include <vector>

#include "engine/render/model/Model.h"
#include "engine/scene/Component.h"

namespace Vorn {

/// The root of a part's template for Chage: the bones to bind its mesh to. It makes that mesh as its child.
class PartsInfo final : public Component {
public:
    static void Describe(Type<PartsInfo>& type);

    std::string RootboneName;
    std::vector<std::string> BoneNames;  ///< In the mesh's bone order. With none given, the mesh's own.
    bool bUseWantShader = false;

private:
    void OnCreate() override;

    Asset<Model> _model;
};

}  // namespace Vorn
