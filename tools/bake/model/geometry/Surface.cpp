/*
 * Builds a mesh from rows of points, and joins, moves and measures meshes. Grid makes one vertex
 * for each point, two triangles for each quad, and gathers the normals as it adds them. Winding
 * tells which side is outside, so Transform has to preserve that meaning even when it mirrors.
 */
#include "bake/model/geometry/Surface.h"

#include <utility>

namespace Vorn::Modelling {

using glm::vec3;

Surface Surface::Grid(const std::vector<vec3>& points, size_t columns, bool closed) {
    Surface grid;
    for (const vec3& point : points) grid.vertices.push_back({point});

    // A row that has shrunk to a point is one vertex, so that a tip or pole has one normal.
    const auto at = [&](size_t row, size_t column) {
        const size_t first = row * columns;
        // Compares opposite points of a ring: with 8 columns, numbers 0 and 4.
        const bool isPoint = glm::distance(points[first], points[first + columns / 2]) < 1e-3f;
        return static_cast<uint32_t>(isPoint ? first : first + column % columns);
    };
    const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Triangle triangle{{a, b, c}};
        const vec3 facing = grid.Facing(triangle);
        // Drops the empty half of a quad at a pole, and the quads between two equal rows, whose
        // separate vertices then keep separate normals.
        if (glm::length(facing) < 1e-5f) return;
        grid.triangles.push_back(triangle);
        for (int i = 0; i < 3; ++i) {
            const vec3 corner = points[triangle.corners[i]];
            // Weighting by corner angle makes the choice of diagonal irrelevant: a square corner
            // counts 90 degrees, whole or as 45 + 45. Rounding can push the cosine past 1, where
            // acos gives NaN, hence the clamp.
            const float cosine = glm::dot(glm::normalize(points[triangle.corners[(i + 1) % 3]] - corner),
                                          glm::normalize(points[triangle.corners[(i + 2) % 3]] - corner));
            grid.vertices[triangle.corners[i]].normal +=
                glm::normalize(facing) * std::acos(glm::clamp(cosine, -1.0f, 1.0f));
        }
    };
    for (size_t row = 0; row + 1 < points.size() / columns; ++row) {
        for (size_t column = 0; column < (closed ? columns : columns - 1); ++column) {
            add(at(row, column), at(row + 1, column), at(row + 1, column + 1));
            add(at(row, column), at(row + 1, column + 1), at(row, column + 1));
        }
    }
    for (Vertex& vertex : grid.vertices) {
        // The spare vertices of a collapsed row belong to no triangle, and normalising their zero
        // normal would give NaN.
        vertex.normal = glm::length(vertex.normal) > 1e-6f ? glm::normalize(vertex.normal) : vec3(0, 1, 0);
    }
    return grid;
}

void Surface::Append(const Surface& other) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Triangle triangle : other.triangles) {
        for (uint32_t& corner : triangle.corners) corner += first;
        triangles.push_back(triangle);
    }
}

void Surface::Transform(const glm::mat4& placement) {
    // The inverse transpose keeps normals perpendicular under uneven scaling. It needs a placement
    // without a zero scale.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vertex& vertex : vertices) {
        vertex.position = placement * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
    // A mirroring placement reverses the winding, so two corners change places, and their print
    // coordinates with them.
    if (glm::determinant(placement) > 0) return;
    for (Triangle& triangle : triangles) {
        std::swap(triangle.corners[1], triangle.corners[2]);
        std::swap(triangle.onPrint[1], triangle.onPrint[2]);
    }
}

vec3 Surface::Centre(const Triangle& triangle) const {
    const auto [a, b, c] = triangle.corners;
    return (vertices[a].position + vertices[b].position + vertices[c].position) / 3.0f;
}

vec3 Surface::Facing(const Triangle& triangle) const {
    const auto [a, b, c] = triangle.corners;
    return glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
}

}  // namespace Vorn::Modelling
