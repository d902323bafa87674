/*
 * Hangs part prefabs under a base figure and ties their meshes to the figure's own bones, so that
 * they move with it. CheckTest has to run before SetAvater, because FindBone searches only the
 * lists it fills.
 */
#include "game/diagnostics/Chage.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/model/Animation.h"
#include "engine/render/model/SkinnedMeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/diagnostics/PartsInfo.h"

namespace Vorn {
namespace {

constexpr std::string_view FirstLetters = "abfhjopstv";
// Pairs with FirstLetters by position, so both need the same length and order: "h" is at index 3,
// which gives folder "W".
constexpr std::string_view FolderLetters = "ABFWXOYZTV";

}  // namespace

void Chage::Describe(Type<Chage>& type) {
    type.Field("baseObj", &Chage::baseObj)
        .Field("itemName", &Chage::itemName)
        .Method("TestButtons", &Chage::TestButtons)
        .Method("ChangeAni", &Chage::ChangeAni);
}

void Chage::CheckTest() {
    aniBones.clear();
    aniBonesName.clear();
    // Both lists grow together, because FindBone uses an index found in one to read the other.
    baseObj->Child(0).ForEach([this](SceneObject& bone) {
        aniBones.emplace_back(&bone);
        aniBonesName.push_back(bone.Name());
    });
}

void Chage::SetAvater(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::size_t folder = name.empty() ? std::string_view::npos : FirstLetters.find(name.front());
        // An empty name or an unlisted first letter skips that part only.
        if (folder == std::string_view::npos) continue;
        const std::string path = fmt::format("Prefabs/Parts/{}/{}", FolderLetters[folder], name);
        const SceneObject& part = Assets::Instance().Require<Prefab>(path)->Instantiate(baseObj.Get());
        const auto meshes = part.GetComponentsInChildren<SkinnedMeshRenderer>();
        SetSkinnedMeshRenderer(part.GetComponent<PartsInfo>(), meshes.empty() ? nullptr : meshes.front());
    }
}

void Chage::SetSkinnedMeshRenderer(const PartsInfo* info, SkinnedMeshRenderer* mesh) const {
    if (!info || !mesh) return;
    std::vector<Ref<SceneObject>> bones;
    // Keeps the order of BoneNames, as a skinned mesh refers to its bones by index. A name not
    // found leaves an empty reference, so later bones do not shift.
    for (const std::string& name : info->BoneNames) bones.push_back(FindBone(name));
    mesh->SetRootBone(FindBone(info->RootboneName));
    mesh->SetBones(std::move(bones));
}

void Chage::ChangeAni() {
    if (!ani) ani = &baseObj->RequireComponent<Animation>();
    ani->SetDefaultClip(ani->GetClip("animation_riding_5001"));
    ani->Play();
}

Ref<SceneObject> Chage::FindBone(std::string_view name) const {
    // Where two bones share a name, the first one listed is taken.
    const auto found = std::ranges::find(aniBonesName, name);
    return found == aniBonesName.end() ? Ref<SceneObject>() : aniBones[found - aniBonesName.begin()];
}

}  // namespace Vorn
