#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Vorn::Modelling {

/// How a triangle is finished. The numbers index lists that the model keeps, so one surface serves every palette.
struct Finish {
    static constexpr int None = -1;

    int colour = None;
    int fade = None;
    int print = None;
    int binding = None;
    bool inked = false;     ///< Part of a drawn line: takes the darkest shade of its colour.
    bool mirrored = false;  ///< Follows the other side's bones.

    auto operator<=>(const Finish&) const = default;
};

/// A triangle mesh being built. Triangles wind anticlockwise seen from outside.
struct Surface {
    struct Vertex {
        glm::vec3 position{0};
        glm::vec3 normal{0};
        float shade = 0;  ///< How deep in a fold it lies, from 0 to 1.
    };
    struct Triangle {
        std::array<uint32_t, 3> corners{};
        Finish finish;
        std::array<glm::vec2, 3> onPrint{};  ///< Where the corners lie in the print's drawing.
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    /// A sheet of quads over rows of `columns` points; `closed` joins the last column to the first.
    /// Seen from outside, rows run downwards and columns to the right. Two equal rows in succession make a crease.
    static Surface Grid(const std::vector<glm::vec3>& points, size_t columns, bool closed);

    void Append(const Surface& other);
    void Transform(const glm::mat4& placement);
    glm::vec3 Centre(const Triangle& triangle) const;
    /// Points outwards; its length is twice the triangle's area.
    glm::vec3 Facing(const Triangle& triangle) const;
};

}  // namespace Vorn::Modelling
