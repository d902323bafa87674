#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Vorn {

class Animation;
class Component;
class MeshRenderer;
class SkinnedMeshRenderer;

/// The objects at and below a ModelGroup's, listed once so that a frame need not go through them one by one: parents
/// first and each one's components in order, as a canvas walks them. It is collected again when that tree changes
/// shape or a skinned mesh gets other bones. The pointers are good until the next Update.
class ModelRoster {
public:
    /// A mesh renderer, with where its object is in Objects.
    struct Piece {
        MeshRenderer* renderer;
        int object;
        int firstBone = -1;  ///< Of a skinned mesh's bones in the roster; -1 for any other mesh.
        int boneCount = 0;
    };
    static constexpr int NoBone = -1;  ///< The vertices move with the renderer's object.
    /// The renderer is to be asked each frame: the bone is outside the group, or the mesh is not a skinned one.
    static constexpr int Ask = -2;

    /// Collects the roster again unless the tree below `root` and the bones are as they were.
    void Update(const SceneObject& root);

    std::span<const SceneObject* const> Objects() const { return _objects; }
    /// The index in Objects of each one's parent; -1 for the root.
    std::span<const int> Parents() const { return _parents; }
    std::span<const Piece> Pieces() const { return _pieces; }
    /// Every component that is not a mesh renderer, the objects' rectangles included.
    std::span<const Component* const> Others() const { return _others; }
    /// Those of the others that pose bones.
    std::span<Animation* const> Animations() const { return _animations; }
    /// Where the piece's bone of that index is in Objects, or NoBone or Ask.
    int BoneAt(const Piece& piece, int index) const;

private:
    void Collect(const SceneObject& root);
    void Add(const SceneObject& object, int parent);
    bool IsAsCollected(const SceneObject& root) const;

    std::vector<const SceneObject*> _objects;
    std::vector<int> _parents;
    std::vector<Piece> _pieces;
    std::vector<const Component*> _others;
    std::vector<Animation*> _animations;
    std::vector<int> _bones;  // A run for each skinned piece, as long as its bones.
    std::vector<std::pair<const SkinnedMeshRenderer*, std::uint64_t>> _bindings;  // As they were collected.
    const SceneObject* _root = nullptr;
    std::uint64_t _treeVersion = 0;
};

}  // namespace Vorn
