#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/model/AnimationClip.h"
#include "engine/render/model/Mesh.h"

namespace Vorn {

class SceneObject;

/// A .glb file's nodes, meshes and first animation. Its z is turned round on loading, so an unturned model faces the
/// player; one unit is a metre.
struct Model {
    struct Node {
        std::string name;
        int parent = -1;  ///< Always an earlier node.
        Pose rest;
        std::shared_ptr<const Mesh> mesh;  ///< May be null.
    };

    static constexpr std::string_view Extensions[] = {".glb"};
    /// Throws DataError. Safe on any thread.
    static Asset<Model> Decode(const AssetFile& file);

    /// A new object named after the file, with a ModelGroup and the nodes below it. With a clip it also has an
    /// Animation that plays it.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// A new object with just a SkinnedMeshRenderer of the first skinned mesh, to be bound to another's bones. Throws
    /// DataError when there is no such mesh.
    SceneObject& InstantiateSkin(SceneObject* parent = nullptr) const;
    /// Makes the nodes, with their renderers, as children of `parent` on its layer.
    void BuildNodes(SceneObject& parent) const;

    std::string name;
    std::vector<Node> nodes;
    Asset<AnimationClip> clip;  ///< May be null.
};

}  // namespace Vorn
