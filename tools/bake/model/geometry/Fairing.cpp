/*
 * Improves a mesh by two moves that take turns: turning the edge between two triangles, and
 * sliding a vertex towards a neighbour. Both are judged by Fault and kept only if the sum for the
 * triangles concerned falls. Fair builds the edge map once. TurnEdges keeps it up to date, while
 * Slide just reads it, since moving a vertex changes no edge.
 */
#include "bake/model/geometry/Fairing.h"

#include <map>

namespace Vorn::Modelling {
namespace {

using glm::vec3;
using Triangle = Surface::Triangle;

/// The triangle to the left of each directed edge.
using Edges = std::map<std::pair<uint32_t, uint32_t>, size_t>;

float Length(const Surface& surface, uint32_t from, uint32_t to) {
    return glm::distance(surface.vertices[from].position, surface.vertices[to].position);
}

/// How badly the triangle faces. It is weighted by length and not by area, so that slivers count.
float Fault(const Surface& surface, const Triangle& triangle) {
    // The floor keeps a triangle without area from dividing by zero. Its facing is then zero, each
    // corner misses by 1, and the fault is three times the perimeter.
    const vec3 facing = surface.Facing(triangle) / std::max(glm::length(surface.Facing(triangle)), 1e-12f);
    float astray = 0, perimeter = 0;
    for (int i = 0; i < 3; ++i) {
        const float miss = 1 - glm::dot(facing, surface.vertices[triangle.corners[i]].normal);
        astray += miss * miss;
        perimeter += Length(surface, triangle.corners[i], triangle.corners[(i + 1) % 3]);
    }
    return astray * perimeter;
}

// After a turn this also hands over the outer edges that changed triangle, by overwriting their
// entries.
void Enter(Edges& edges, const Surface& surface, size_t triangle) {
    const auto [a, b, c] = surface.triangles[triangle].corners;
    edges[{a, b}] = edges[{b, c}] = edges[{c, a}] = triangle;
}

void TurnEdges(Surface& surface, Edges& edges) {
    constexpr float MostStretch = 1.2f;  // A longer edge might span a joint.
    for (size_t index = 0; index < surface.triangles.size(); ++index) {
        for (int side = 0; side < 3; ++side) {
            Triangle& first = surface.triangles[index];
            const uint32_t a = first.corners[side], b = first.corners[(side + 1) % 3],
                           c = first.corners[(side + 2) % 3];
            const auto across = edges.find({b, a});
            if (across == edges.end()) continue;
            const size_t other = across->second;
            Triangle& second = surface.triangles[other];
            // The sum of the corners less the two shared ones leaves the corner opposite, wherever
            // it stands in the triangle.
            const uint32_t d = second.corners[0] + second.corners[1] + second.corners[2] - a - b;
            // If c and d are already joined, turning would give that edge more than two triangles.
            if (c == d || edges.contains({c, d}) || edges.contains({d, c})) continue;
            if (Length(surface, c, d) > MostStretch * Length(surface, a, b)) continue;

            const Triangle left{{a, d, c}, first.finish}, right{{b, c, d}, first.finish};
            // A tie leaves the edge alone, so equally good pairs are not turned back and forth.
            if (Fault(surface, left) + Fault(surface, right) >= Fault(surface, first) + Fault(surface, second))
                continue;
            first = left;
            second = right;
            edges.erase({a, b});
            edges.erase({b, a});
            Enter(edges, surface, index);
            Enter(edges, surface, other);
        }
    }
}

void Slide(Surface& surface, const Edges& edges, const Field& field, uint32_t index) {
    // The map is sorted by starting vertex, so this range holds the edges that leave `index`. Each
    // triangle has one edge leaving each of its corners, so the range visits every triangle around
    // the vertex once.
    const auto begin = edges.lower_bound({index, 0}), end = edges.lower_bound({index + 1, 0});
    const auto fault = [&] {
        float sum = 0;
        for (auto edge = begin; edge != end; ++edge) sum += Fault(surface, surface.triangles[edge->second]);
        return sum;
    };
    // An edge without its reverse lies on the mesh's border, and a vertex there must not move.
    for (auto edge = begin; edge != end; ++edge) {
        if (!edges.contains({edge->first.second, index})) return;
    }
    Surface::Vertex& vertex = surface.vertices[index];
    float least = fault();
    for (auto edge = begin; edge != end; ++edge) {
        const Surface::Vertex before = vertex;
        // Goes 15% of the way to the neighbour, then takes two steps along the new normal back to
        // the field's surface. Later tries start from the last position that was kept.
        vertex.position = glm::mix(vertex.position, surface.vertices[edge->first.second].position, 0.15f);
        vertex.normal = field.Normal(vertex.position, 0.2f * Length(surface, index, edge->first.second));
        for (int step = 0; step < 2; ++step) vertex.position -= vertex.normal * field(vertex.position);
        if (const float moved = fault(); moved < least) {
            least = moved;
        } else {
            vertex = before;
        }
    }
}

}  // namespace

void Fair(Surface& surface, const Field& field, const std::function<float(vec3)>& bending) {
    Edges edges;
    for (size_t i = 0; i < surface.triangles.size(); ++i) Enter(edges, surface, i);
    for (int round = 0; round < 5; ++round) {
        TurnEdges(surface, edges);
        for (uint32_t index = 0; index < surface.vertices.size(); ++index) {
            // For a vertex without triangles, lower_bound lands on another vertex's edge or at the
            // end, so both are checked.
            const auto edge = edges.lower_bound({index, 0});
            const bool isUsed = edge != edges.end() && edge->first.first == index;
            if (isUsed && bending(surface.vertices[index].position) < 0.5f) Slide(surface, edges, field, index);
        }
    }
    // The last slides may have made further turns worthwhile.
    TurnEdges(surface, edges);
}

}  // namespace Vorn::Modelling
