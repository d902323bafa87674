#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/render/model/Mesh.h"

namespace Vorn {

/// Posed meshes that share one depth buffer.
struct MeshLayer {
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        Color tint;
        std::size_t firstRow;
        bool mirrored = false;
    };

    /// Adds a mesh; `boneToWorld(index)` gives the matrix of one of its bones, or null to leave that bone's vertices
    /// at `ownToWorld`.
    template <class Bones>
    void Add(const std::shared_ptr<const Mesh>& mesh, Color tint, const Mat4& ownToWorld, Bones boneToWorld) {
        parts.push_back({mesh, tint, rows.size()});
        for (const Mesh::Joint& joint : mesh->joints) {
            const Mat4* bone = boneToWorld(joint.bone);
            AddJoint(joint, bone ? *bone * joint.inverseBind : ownToWorld);
        }
    }

    /// How far the outline reaches beyond the meshes, in world units.
    float Outline() const { return 0.006F * metre; }

    std::vector<Part> parts;
    std::vector<Vec4> rows;  ///< Three to a joint: its matrix from the mesh to the world.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
    float metre = 1;  ///< In world units, as the first joint has it. The outline grows with it.

private:
    void AddJoint(const Mesh::Joint& joint, const Mat4& toWorld);
};

}  // namespace Vorn
