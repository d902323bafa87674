#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/model/MeshPicture.h"

namespace Vorn {

/// Triangles bound to bones, in the engine's space. A rigid mesh has one joint, which follows its own object.
struct Mesh {
    static constexpr int MaxJoints = 64;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Vec4 color{1};                         ///< sRGB, with the material's colour multiplied in.
        Vec4 weights{1, 0, 0, 0};              ///< Largest first.
        std::array<std::uint8_t, 4> joints{};  ///< Indexes of `joints`.
    };

    /// A run of indices with one material.
    struct Section {
        int firstIndex = 0;
        int indexCount = 0;
        std::shared_ptr<const MeshPicture> picture;  ///< May be null.
        bool repeats = false;
        bool blended = false;
        bool unlit = false;
        bool doubleSided = false;
    };

    /// A bone that moves some vertex, with the box around those vertices.
    struct Joint {
        int bone = 0;  ///< An index of `boneNames`.
        Mat4 inverseBind;
        Vec3 center;
        Vec3 extent;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;
    std::vector<Joint> joints;
    std::vector<std::string> boneNames;  ///< Empty for a rigid mesh.
    std::string rootBoneName;
};

}  // namespace Vorn
