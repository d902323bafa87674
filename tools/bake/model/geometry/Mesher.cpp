/*
 * Turns a signed distance field into a triangle mesh, and thins out finished meshes. Net samples
 * the field on a regular grid, negative meaning inside, and looks for grid edges whose two ends
 * differ in sign. Each such edge becomes a quad with a corner in each of the four cubes round it;
 * a cube's vertex is made on first request and shared afterwards. Simplify then rebuilds a
 * surface's vertices and triangles with fewer of the latter.
 */
#include "bake/model/geometry/Mesher.h"

#include <map>

#include <meshoptimizer.h>

namespace Vorn::Modelling {
namespace {

using glm::ivec3;
using glm::vec3;

/// Calls `visit` for every point from `from` up to, but not including, `to`.
void ForEachPoint(ivec3 from, ivec3 to, int step, const auto& visit) {
    for (int z = from.z; z < to.z; z += step) {
        for (int y = from.y; y < to.y; y += step) {
            for (int x = from.x; x < to.x; x += step) visit(ivec3(x, y, z));
        }
    }
}

ivec3 Step(int axis) { return {axis == 0, axis == 1, axis == 2}; }

/// Surface nets: one vertex in each cube that the surface crosses, one quad across each crossed edge.
class Net {
public:
    // The grid reaches past the field's bounds, so the net of a bounded solid closes inside it.
    // With low -10, high 10 and cell 1 it starts at -11.5 and takes 21 + 4 = 25 samples, the last
    // at 12.5. _size is computed from _origin, and the arrays from _size, so the members must stay
    // declared in this order.
    Net(const Field& field, float cell)
        : _field(field),
          _cell(cell),
          _origin((glm::floor(field.low / cell) - 1.5f) * cell),
          _size(ivec3((field.high - _origin) / cell) + 4),
          _distances(static_cast<size_t>(_size.x) * _size.y * _size.z),
          _vertexOfCube(_distances.size(), NoVertex) {}

    Surface Build() {
        Sample();
        // The margin of one sample leaves room for AddQuad's cubes one step back and for the far
        // end of each edge.
        ForEachPoint(ivec3(1), _size - 1, 1, [&](ivec3 point) {
            for (int axis = 0; axis < 3; ++axis) {
                if (IsInside(point) != IsInside(point + Step(axis))) AddQuad(point, axis);
            }
        });
        return std::move(_surface);
    }

private:
    static constexpr uint32_t NoVertex = ~0u;

    size_t Index(ivec3 point) const { return (static_cast<size_t>(point.z) * _size.y + point.y) * _size.x + point.x; }
    bool IsInside(ivec3 point) const { return _distances[Index(point)] < 0; }

    /// Blocks that lie well clear of the surface take the distance of their centre.
    void Sample() {
        constexpr int Block = 4;
        ForEachPoint(ivec3(0), _size, Block, [&](ivec3 block) {
            const float centre = _field(_origin + (vec3(block) + (Block - 1) / 2.0f) * _cell);
            // A block's samples lie within 1.5 * sqrt(3), about 2.6 cells, of its centre, and
            // their neighbours in the next block within 3.3. If the field changes no faster than
            // distance, more than 5 cells at the centre rules out a crossing there, and one
            // evaluation stands for 64.
            const bool isClear = std::abs(centre) > (Block + 1) * _cell;
            ForEachPoint(block, glm::min(block + Block, _size), 1, [&](ivec3 point) {
                _distances[Index(point)] = isClear ? centre : _field(_origin + vec3(point) * _cell);
            });
        });
    }

    uint32_t VertexOf(ivec3 cube) {
        uint32_t& vertex = _vertexOfCube[Index(cube)];
        if (vertex != NoVertex) return vertex;

        glm::vec4 crossings{0};
        ForEachPoint(cube, cube + 2, 1, [&](ivec3 from) {
            for (int axis = 0; axis < 3; ++axis) {
                const ivec3 to = from + Step(axis);
                // Takes each of the cube's 12 edges once, from its low end. This test comes first
                // because `to` may otherwise lie outside the grid.
                if (from[axis] != cube[axis] || IsInside(from) == IsInside(to)) continue;
                const float a = _distances[Index(from)], b = _distances[Index(to)];
                // The signs differ, so a - b is not 0: a = -1 and b = 3 put the crossing 0.25 of
                // the way along. The fourth component counts the crossings for the mean.
                crossings += glm::vec4(glm::mix(vec3(from), vec3(to), a / (a - b)), 1);
            }
        });
        const vec3 position = _origin + vec3(crossings) / crossings.w * _cell;
        const vec3 normal = _field.Normal(position, _cell * 0.7f);
        vertex = static_cast<uint32_t>(_surface.vertices.size());
        // The mean of the crossings lies a little off a curved surface, so it moves along the
        // normal by the distance left, at most half a cell.
        _surface.vertices.push_back({position - normal * glm::clamp(_field(position), -_cell / 2, _cell / 2), normal});
        return vertex;
    }

    void AddQuad(ivec3 point, int axis) {
        const ivec3 u = Step((axis + 1) % 3), v = Step((axis + 2) % 3);
        std::array quad{VertexOf(point - u - v), VertexOf(point - v), VertexOf(point), VertexOf(point - u)};
        // The corners run anticlockwise seen from the axis's positive end, which is the outer side
        // only when `point` is inside.
        if (!IsInside(point)) std::swap(quad[1], quad[3]);
        _surface.triangles.push_back({{quad[0], quad[1], quad[2]}});
        _surface.triangles.push_back({{quad[0], quad[2], quad[3]}});
    }

    const Field& _field;
    float _cell;
    vec3 _origin;  // Half a cell off the axes, so that a symmetric solid gets a symmetric net.
    ivec3 _size;
    std::vector<float> _distances;
    std::vector<uint32_t> _vertexOfCube;
    Surface _surface;
};

}  // namespace

Surface MeshField(const Field& field, float cell) { return Net(field, cell).Build(); }

void Simplify(Surface& surface, size_t triangles, const std::function<float(vec3)>& bending) {
    // The simplifier sees only shape, so it is shown one that swells at the joints.
    constexpr float Swelling = 1.6f;

    // A vertex for each finish that touches it turns colour borders into seams, which the simplifier follows.
    std::map<std::pair<uint32_t, Finish>, uint32_t> split;
    std::vector<Surface::Vertex> vertices;
    std::vector<Finish> finishes;
    std::vector<vec3> shown;
    std::vector<uint32_t> indices;
    for (const Surface::Triangle& triangle : surface.triangles) {
        for (const uint32_t corner : triangle.corners) {
            const auto [entry, isNew] = split.try_emplace({corner, triangle.finish}, vertices.size());
            indices.push_back(entry->second);
            if (!isNew) continue;
            const Surface::Vertex& vertex = vertices.emplace_back(surface.vertices[corner]);
            finishes.push_back(triangle.finish);
            shown.push_back(vertex.position + vertex.normal * Swelling * bending(vertex.position));
        }
    }
    if (indices.empty()) return;
    // The simplifier measures `shown` but returns indices, which fit `vertices` just as well, so
    // the swelling never reaches the result. An error limit of 1, the mesh's whole extent, leaves
    // the triangle count to decide.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &shown[0].x, shown.size(),
                                    sizeof(vec3), triangles * 3, 1, 0, nullptr));

    surface.vertices = std::move(vertices);
    surface.triangles.clear();
    for (size_t i = 0; i < indices.size(); i += 3) {
        // A triangle's corners share one finish, so the first corner's serves. `onPrint` starts
        // blank again, so prints have to be applied after this.
        surface.triangles.push_back({{indices[i], indices[i + 1], indices[i + 2]}, finishes[indices[i]]});
    }
}

}  // namespace Vorn::Modelling
