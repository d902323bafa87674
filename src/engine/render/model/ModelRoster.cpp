/*
 * Flattens a tree of scene objects into parallel arrays and answers from them until the tree or a
 * skin's bones change. Update compares the stored versions and calls Collect when one differs.
 * Collect has Add walk the tree, then resolves each skinned piece's bones to indexes in the
 * finished object list, which BoneAt reads back.
 */
#include "engine/render/model/ModelRoster.h"

#include <algorithm>

#include "engine/render/model/Animation.h"
#include "engine/render/model/SkinnedMeshRenderer.h"

namespace Vorn {

void ModelRoster::Update(const SceneObject& root) {
    if (!IsAsCollected(root)) Collect(root);
}

int ModelRoster::BoneAt(const Piece& piece, int index) const {
    if (piece.firstBone < 0) return Ask;
    // With firstBone 10 and boneCount 4, index 2 reads _bones[12]. An index out of range counts as
    // no bone.
    return index >= 0 && index < piece.boneCount ? _bones[piece.firstBone + index] : NoBone;
}

bool ModelRoster::IsAsCollected(const SceneObject& root) const {
    // The tree comes first: while it holds, every renderer listed is still there to be asked.
    if (&root != _root || root.TreeVersion() != _treeVersion) return false;
    return std::ranges::all_of(_bindings,
                               [](const auto& binding) { return binding.first->BindingVersion() == binding.second; });
}

void ModelRoster::Collect(const SceneObject& root) {
    _objects.clear();
    _parents.clear();
    _pieces.clear();
    _others.clear();
    _animations.clear();
    _bones.clear();
    _bindings.clear();
    _root = &root;
    _treeVersion = root.TreeVersion();
    Add(root, -1);

    // Waits until Add has listed the whole tree, since a bone may come after the mesh that it
    // moves.
    for (Piece& piece : _pieces) {
        const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(piece.renderer);
        if (!skin) continue;
        // Remembers the version seen now, so that IsAsCollected notices a later rebinding, which
        // need not change the tree.
        _bindings.emplace_back(skin, skin->BindingVersion());
        piece.firstBone = static_cast<int>(_bones.size());
        piece.boneCount = static_cast<int>(skin->Bones().size());
        for (const Ref<SceneObject>& bone : skin->Bones()) {
            const auto found = std::ranges::find(_objects, bone.Get());
            // A null bone leaves the vertices to the renderer's object; one that is not in this
            // tree has no index here, so the renderer has to be asked.
            _bones.push_back(!bone.Get()               ? NoBone
                             : found == _objects.end() ? Ask
                                                       : static_cast<int>(found - _objects.begin()));
        }
    }
}

void ModelRoster::Add(const SceneObject& object, int parent) {
    // Taken before the push, so it is this object's own place, which its children get as their
    // parent. A root with children A and B, where A has a child C, is listed as root, A, C, B with
    // parents -1, 0, 1, 0.
    const int index = static_cast<int>(_objects.size());
    _objects.push_back(&object);
    _parents.push_back(parent);
    for (const auto& component : object.Components()) {
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) {
            _pieces.push_back({renderer, index});
            continue;
        }
        _others.push_back(component.get());
        if (auto* animation = dynamic_cast<Animation*>(component.get())) _animations.push_back(animation);
    }
    for (const SceneObject* child : object.Children()) Add(*child, index);
}

}  // namespace Vorn
