/*
 * Sorts a figure's triangles by look into vertex and index lists, with the palette's colours baked
 * into the vertices. Corners share an output vertex when their surface vertex, finish and texture
 * position all agree, so one surface vertex can become several. The lists of a primitive grow
 * together and stay parallel.
 */
#include "bake/model/Primitives.h"

#include <tuple>

#include <meshoptimizer.h>

namespace Vorn::Modelling {
namespace {

using glm::vec3;
using Look = Primitive::Look;

Look LookOf(const Figure& figure, const Finish& finish) {
    if (finish.print == Finish::None) return Look::Plain;
    return figure.prints[finish.print].clear ? Look::Clear : Look::Printed;
}

vec3 ColourAt(const Figure& figure, const Palette& palette, const Finish& finish, const Surface::Vertex& vertex) {
    const Look look = LookOf(figure, finish);
    if (look == Look::Clear) return vec3(1);

    // The piece's own colour is kept apart, as a printed vertex returns a factor and not a colour:
    // own 0.5 darkened to 0.25 gives about 0.5. The tiny offset turns black over black into 1 and
    // not into a division by zero.
    const vec3 own = palette.Colour(figure.colours[finish.colour]);
    vec3 colour = own;
    if (finish.fade != Finish::None) {
        const Figure::Fade& fade = figure.fades[finish.fade];
        colour = glm::mix(colour, palette.Colour(fade.colour), fade.At(vertex.position.y));
    }
    colour = glm::mix(colour, Palette::Dark(colour), vertex.shade);
    if (finish.inked) colour = Palette::Ink(colour);
    // A print already holds the piece's own colour, and can only be darkened from there.
    return look == Look::Printed ? glm::min((colour + 1e-6f) / (own + 1e-6f), 1.0f) : colour;
}

}  // namespace

std::vector<Primitive> MakePrimitives(const Figure& figure, const Rig& rig, const Atlas& atlas,
                                      const Palette& palette) {
    // The order must match the Look enum, whose value is used as the index below.
    std::vector<Primitive> primitives{{Look::Plain}, {Look::Printed}, {Look::Clear}};
    // Maps a corner to its place in its primitive's lists. One map serves all three primitives,
    // because the finish is in the key and decides the look.
    std::map<std::tuple<uint32_t, Finish, float, float>, uint32_t> shared;
    for (const Surface::Triangle& triangle : figure.surface.triangles) {
        const Finish& finish = triangle.finish;
        Primitive& primitive = primitives[static_cast<size_t>(LookOf(figure, finish))];
        for (int corner = 0; corner < 3; ++corner) {
            const glm::vec2 texture = primitive.look == Look::Plain ? glm::vec2(0) : atlas.Locate(triangle, corner);
            const auto [entry, isNew] = shared.try_emplace({triangle.corners[corner], finish, texture.x, texture.y},
                                                           primitive.positions.size());
            primitive.indices.push_back(entry->second);
            if (!isNew) continue;

            const Surface::Vertex& vertex = figure.surface.vertices[triangle.corners[corner]];
            primitive.positions.push_back(vertex.position);
            primitive.normals.push_back(vertex.normal);
            primitive.colours.push_back(ColourAt(figure, palette, finish, vertex));
            primitive.texture.push_back(texture);
            // Weights are added for every vertex or for none, which keeps them parallel to the
            // positions.
            if (rig.Bones().empty()) continue;
            const Rig::Binding binding =
                finish.binding == Finish::None ? Rig::Binding{} : figure.bindings[finish.binding];
            primitive.weights.push_back(rig.Weigh(vertex.position, binding, finish.mirrored));
        }
    }
    // Empty primitives can go only now, since the loop above finds them by position.
    std::erase_if(primitives, [](const Primitive& primitive) { return primitive.indices.empty(); });
    for (Primitive& primitive : primitives) {
        std::vector<uint32_t>& indices = primitive.indices;
        // Reorders the triangles for the GPU's vertex cache. Vertices stay where they are, so the
        // parallel lists still match.
        meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), primitive.positions.size());
    }
    return primitives;
}

}  // namespace Vorn::Modelling
