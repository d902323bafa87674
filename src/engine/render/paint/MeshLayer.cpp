/*
 * Stores each joint's matrix as three rows, ready for the shader's uniforms, and widens the
 * layer's world bounds by the joint's box.
 */
#include "engine/render/paint/MeshLayer.h"

namespace Vorn {

void MeshLayer::AddJoint(const Mesh::Joint& joint, const Mat4& toWorld) {
    const Vec3 x(toWorld[0]), y(toWorld[1]), z(toWorld[2]), origin(toWorld[3]);
    if (rows.empty()) metre = glm::length(y);
    // The first joint of a part settles its winding: a negative determinant means that its matrix
    // mirrors.
    if (rows.size() == parts.back().firstRow) parts.back().mirrored = glm::dot(glm::cross(x, y), z) < 0;
    rows.emplace_back(x.x, y.x, z.x, origin.x);
    rows.emplace_back(x.y, y.y, z.y, origin.y);
    rows.emplace_back(x.z, y.z, z.z, origin.z);

    const Vec3 center = origin + x * joint.center.x + y * joint.center.y + z * joint.center.z;
    const Vec3 extent = glm::abs(x) * joint.extent.x + glm::abs(y) * joint.extent.y + glm::abs(z) * joint.extent.z;
    min = glm::min(min, center - extent);
    max = glm::max(max, center + extent);
}

}  // namespace Vorn
