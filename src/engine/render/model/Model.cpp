/*
 * Turns a decoded model into scene objects. Instantiate makes a complete one: a root with a
 * ModelGroup, the nodes below it and, if there is a clip, an Animation that is started at once.
 * BuildNodes does the middle part alone for a parent that already exists, and InstantiateSkin
 * gives a single skinned renderer that its caller still has to bind. New objects take their
 * parent's layer.
 */
#include "engine/render/model/Model.h"

#include <algorithm>

#include "engine/render/gltf/GltfReader.h"
#include "engine/render/model/Animation.h"
#include "engine/render/model/ModelGroup.h"
#include "engine/render/model/SkinnedMeshRenderer.h"

namespace Vorn {

namespace {

SceneObject& CreateOnLayerOf(SceneObject* parent, const std::string& name) {
    SceneObject& object = SceneObject::Create(name, parent);
    if (parent) object.SetLayer(parent->Layer());
    return object;
}

bool IsSkinned(const Model::Node& node) { return node.mesh && !node.mesh->boneNames.empty(); }

}  // namespace

Asset<Model> Model::Decode(const AssetFile& file) { return std::make_shared<Model>(GltfReader::ReadModel(file)); }

SceneObject& Model::Instantiate(SceneObject* parent) const {
    SceneObject& root = CreateOnLayerOf(parent, name);
    root.AddComponent<ModelGroup>();
    // The nodes must stand before Play, which looks the bones up by name and records their pose as
    // the rest.
    BuildNodes(root);
    if (clip) {
        auto& animation = root.AddComponent<Animation>();
        animation.SetDefaultClip(clip);
        animation.Play();
    }
    return root;
}

SceneObject& Model::InstantiateSkin(SceneObject* parent) const {
    const auto node = std::ranges::find_if(nodes, IsSkinned);
    if (node == nodes.end()) throw DataError(name + ": the model has no skinned mesh");
    SceneObject& object = CreateOnLayerOf(parent, name);
    object.AddComponent<SkinnedMeshRenderer>().SetMesh(node->mesh);
    return object;
}

void Model::BuildNodes(SceneObject& parent) const {
    std::vector<SceneObject*> objects;
    for (const Node& node : nodes) {
        // Works because a parent comes earlier in the list, so objects already holds it. A node
        // without one hangs from the given parent.
        SceneObject& object = CreateOnLayerOf(node.parent < 0 ? &parent : objects[node.parent], node.name);
        object.SetLocalPosition(node.rest.position);
        object.SetLocalRotation(node.rest.rotation);
        object.SetLocalScale(node.rest.scale);
        objects.push_back(&object);
    }
    // A second pass, since a skinned mesh may be listed before its bones, and BindTo should find
    // the whole tree in place.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (IsSkinned(nodes[i])) {
            auto& renderer = objects[i]->AddComponent<SkinnedMeshRenderer>();
            renderer.SetMesh(nodes[i].mesh);
            // Bound to the parent of the whole model, not to the mesh's own node, as the bones may
            // be anywhere below it.
            renderer.BindTo(parent);
        } else if (nodes[i].mesh) {
            objects[i]->AddComponent<MeshRenderer>().SetMesh(nodes[i].mesh);
        }
    }
}

}  // namespace Vorn
