/*
 * Changes the triangles of a surface according to the side of a field's border they lie on.
 * TakeInside splits and separates them: Trim drops what it returns, while Paint and Outline alter
 * those triangles and put them back. Hide works without it, on whole triangles. Vertices are only
 * ever appended, so existing indices stay valid, though some may end up unused.
 */
#include "bake/model/geometry/Cutting.h"

#include <algorithm>
#include <map>

namespace Vorn::Modelling::Cutting {
namespace {

using Triangle = Surface::Triangle;

/// A vertex this near the border counts as on it, which spares slivers.
constexpr float OnBorder = 0.03f;

/// How far from `from` to `to` the region's border lies; the two are on different sides of it.
float Crossing(const Field& region, glm::vec3 from, glm::vec3 to) {
    const bool startsInside = region(from) < 0;
    // Bisects with halving steps. For a border at 0.3 it goes from 0.5 to 0.25, then to 0.375, and
    // so on for twelve steps. The result stays strictly between 0 and 1.
    float along = 0.5f;
    for (float step = 0.25f; step > 1e-4f; step /= 2) {
        along += (region(glm::mix(from, to, along)) < 0) == startsInside ? step : -step;
    }
    return along;
}

/// Splits the triangles that cross the border, then removes those inside the region and returns them.
std::vector<Triangle> TakeInside(Surface& surface, const Field& region) {
    std::vector<int> sides;
    for (const Surface::Vertex& vertex : surface.vertices) {
        const float distance = region(vertex.position);
        // Gives 1 outside, -1 inside and 0 on the border: 0.05 gives 1, and -0.01 gives 0.
        sides.push_back((distance > OnBorder) - (distance < -OnBorder));
    }

    // Remembers the new vertex of each split edge, so that both triangles beside it use the same
    // one and no crack opens. Keys run from inner to outer, whichever way a triangle walks the
    // edge.
    std::map<std::pair<uint32_t, uint32_t>, std::pair<uint32_t, float>> crossings;
    const auto cross = [&](uint32_t inner, uint32_t outer) {
        const auto [entry, isNew] = crossings.try_emplace({inner, outer});
        if (isNew) {
            // These are copies, because the push_back below may move the vertices.
            const Surface::Vertex a = surface.vertices[inner], b = surface.vertices[outer];
            const float along = Crossing(region, a.position, b.position);
            entry->second = {surface.vertices.size(), along};
            surface.vertices.push_back({glm::mix(a.position, b.position, along),
                                        glm::normalize(glm::mix(a.normal, b.normal, along)),
                                        glm::mix(a.shade, b.shade, along)});
        }
        return entry->second;
    };
    // Walks round the triangle, keeping the corners on `side` or on the border and adding a vertex
    // at each crossing. With sides (-1, 1, 1), the inside keeps three points and so one triangle,
    // while the outside keeps four, which the fan below makes into two.
    const auto clip = [&](const Triangle& triangle, int side, std::vector<Triangle>& into) {
        std::vector<std::pair<uint32_t, glm::vec2>> kept;
        for (int from = 0; from < 3; ++from) {
            const int to = (from + 1) % 3;
            const int fromSide = sides[triangle.corners[from]];
            if (fromSide != -side) kept.emplace_back(triangle.corners[from], triangle.onPrint[from]);
            if (fromSide * sides[triangle.corners[to]] >= 0) continue;
            const int inner = fromSide < 0 ? from : to, outer = from + to - inner;
            const auto [vertex, along] = cross(triangle.corners[inner], triangle.corners[outer]);
            kept.emplace_back(vertex, glm::mix(triangle.onPrint[inner], triangle.onPrint[outer], along));
        }
        for (size_t i = 2; i < kept.size(); ++i) {
            into.push_back({{kept[0].first, kept[i - 1].first, kept[i].first},
                            triangle.finish,
                            {kept[0].second, kept[i - 1].second, kept[i].second}});
        }
    };

    std::vector<Triangle> inside, outside;
    for (const Triangle& triangle : surface.triangles) {
        const auto [a, b, c] = triangle.corners;
        const auto [least, most] = std::minmax({sides[a], sides[b], sides[c]});
        if (least < 0 && most > 0) {
            clip(triangle, -1, inside);
            clip(triangle, 1, outside);
        } else {
            // No split is needed here. With sides (-1, 0, 0) the triangle is inside and with (0,
            // 0, 1) outside. If all corners are on the border, the centre decides.
            const bool isInside = least == 0 && most == 0 ? region(surface.Centre(triangle)) < 0 : least < 0;
            (isInside ? inside : outside).push_back(triangle);
        }
    }
    surface.triangles = std::move(outside);
    return inside;
}

}  // namespace

void Trim(Surface& surface, const Field& region) { TakeInside(surface, region); }

void Paint(Surface& surface, const Field& region, int colour) {
    for (Triangle triangle : TakeInside(surface, region)) {
        triangle.finish.colour = colour;
        surface.triangles.push_back(triangle);
    }
}

void Outline(Surface& surface, const Field& region, float width) {
    for (Triangle triangle : TakeInside(surface, Fields::Grow(region, width))) {
        // Only the strip's outer edge is split here. A triangle with a corner more than 0.06
        // inside the region counts as part of it and gets no ink.
        const bool isInRegion = std::ranges::any_of(triangle.corners, [&](uint32_t corner) {
            return region(surface.vertices[corner].position) < -2 * OnBorder;
        });
        triangle.finish.inked |= !isInRegion && std::abs(region(surface.Centre(triangle))) < 1.5f * width;
        surface.triangles.push_back(triangle);
    }
}

void Hide(Surface& surface, const Field& region) {
    // The test is strict, so a single corner on or outside the border keeps the triangle.
    std::erase_if(surface.triangles, [&](const Triangle& triangle) {
        return std::ranges::all_of(triangle.corners,
                                   [&](uint32_t corner) { return region(surface.vertices[corner].position) < 0; });
    });
}

}  // namespace Vorn::Modelling::Cutting
