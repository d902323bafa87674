#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Vorn {

class Animation;
class PartsInfo;
class SkinnedMeshRenderer;

/// Dresses a bare skeleton from part templates, by name and without the tables.
class Chage final : public Component {
public:
    static void Describe(Type<Chage>& type);

    /// Collects the bones: the first child of `baseObj` and all below it.
    void CheckTest();
    void TestButtons() { SetAvater(itemName); }
    /// A name's first letter chooses its folder of Prefabs/Parts; one that has no folder is passed over. Throws
    /// DataError for a template that is missing.
    void SetAvater(const std::vector<std::string>& names);
    void SetSkinnedMeshRenderer(const PartsInfo* info, SkinnedMeshRenderer* mesh) const;
    void ChangeAni();

private:
    void OnStart() override { CheckTest(); }
    Ref<SceneObject> FindBone(std::string_view name) const;

    Ref<SceneObject> baseObj;
    std::vector<std::string> itemName;
    std::vector<Ref<SceneObject>> aniBones;
    std::vector<std::string> aniBonesName;
    Ref<Animation> ani;
};

}  // namespace Vorn
