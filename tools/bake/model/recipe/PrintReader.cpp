/*
 * Lays flat drawings on the triangles of a surface by giving them a print index and a drawing
 * position for each corner. The drawings are first appended to the shared list of prints, and the
 * triangles then refer to them by index. A drawing wrapped around the vertical axis takes
 * precedence over flat ones, which go by the direction that a triangle faces.
 */
#include "bake/model/recipe/PrintReader.h"

#include <algorithm>

namespace Vorn::Modelling {
namespace {

using glm::vec2;
using glm::vec3;

/// A direction from which a drawing is cast, and the model's axes that are the drawing's x and y.
struct View {
    std::string_view name;
    vec3 from;
    int xAxis;
    int yAxis;
};

// The two side views must stay adjacent with the positive one first, because the negative one
// reuses its print. Both take the model's z as the drawing's x.
constexpr View Views[] = {{"front", {0, 0, 1}, 0, 1},
                          {"back", {0, 0, -1}, 0, 1},
                          {"side", {1, 0, 0}, 2, 1},
                          {"side", {-1, 0, 0}, 2, 1},
                          {"top", {0, 1, 0}, 0, 2}};

void WrapAround(const Surface& surface, Surface::Triangle& triangle, float girth) {
    const auto angleOf = [](vec3 point) { return glm::degrees(std::atan2(point.x, point.z)); };
    const float middle = angleOf(surface.Centre(triangle));
    for (int i = 0; i < 3; ++i) {
        const vec3 corner = surface.vertices[triangle.corners[i]].position;
        // Brings the corner within half a turn of the centre, so that a triangle across the seam
        // at the back stays small on the drawing. With the centre at 179 degrees, a corner at -179
        // becomes 181, which is 60.33 along a girth of 120.
        const float angle = middle + std::remainder(angleOf(corner) - middle, 360.0f);
        triangle.onPrint[i] = {angle / 360 * girth, corner.y};
    }
}

}  // namespace

void ApplyPrint(const Entry& print, bool clear, Surface& surface, std::vector<Figure::Print>& prints) {
    print.Allow({"front", "back", "side", "top", "around", "girth", "density", "between"});
    const float density = print.Has("density") ? print["density"].Positive() : clear ? 12 : 6;
    const float girth = print.Has("girth") ? print["girth"].Positive() : 120;
    const vec2 between = print.Has("between") ? print["between"].Pair() : vec2(-1e4f, 1e4f);

    const auto add = [&](std::string_view name, float repeatsAfter) {
        if (!print.Has(name)) return Finish::None;
        prints.push_back({print[name], density, repeatsAfter, clear});
        return static_cast<int>(prints.size()) - 1;
    };
    const int around = add("around", girth);
    std::vector<int> flat;
    // Keeps one index per view, in the order of Views, since the loop below uses the same position
    // for both.
    for (const View& view : Views) flat.push_back(view.from.x < 0 ? flat.back() : add(view.name, 0));

    for (Surface::Triangle& triangle : surface.triangles) {
        const auto heightOf = [&](int corner) { return surface.vertices[triangle.corners[corner]].position.y; };
        const auto [lowest, highest] = std::minmax({heightOf(0), heightOf(1), heightOf(2)});
        // Triangles that an earlier print has claimed keep it, so the order of calls decides which
        // print wins.
        if (triangle.finish.print != Finish::None || triangle.finish.inked) continue;
        // Only triangles wholly outside the band are skipped; one that straddles its edge is
        // printed whole.
        if (highest <= between.x || lowest >= between.y) continue;
        if (around != Finish::None) {
            triangle.finish.print = around;
            WrapAround(surface, triangle, girth);
            continue;
        }
        // Starting at zero leaves triangles bare that face away from the given views. A normal of
        // (0.6, 0, 0.8) takes the front at 0.8 over the side at 0.6, and a tie goes to the earlier
        // view.
        float best = 0;
        for (size_t i = 0; i < flat.size(); ++i) {
            const float facing = glm::dot(surface.Facing(triangle), Views[i].from);
            if (flat[i] == Finish::None || facing <= best) continue;
            best = facing;
            triangle.finish.print = flat[i];
            for (int corner = 0; corner < 3; ++corner) {
                const vec3 position = surface.vertices[triangle.corners[corner]].position;
                triangle.onPrint[corner] = {position[Views[i].xAxis], position[Views[i].yAxis]};
            }
        }
    }
}

}  // namespace Vorn::Modelling
