/*
 * Sweeps a profile around the y axis into a grid of points. Build measures the distance along the
 * profile, chooses rows by it and places each row's points around the arc. Scallops and pleats
 * displace them, growing from nothing at the start to full strength at the end. A `line` inks the
 * last band.
 */
#include "bake/model/geometry/Lathe.h"

#include <algorithm>
#include <numbers>

namespace Vorn::Modelling {
namespace {

using glm::vec2;

constexpr float Pi = std::numbers::pi_v<float>;

/// The point at `distance` along the profile, given that distance for each of its points.
vec2 PointAt(const std::vector<vec2>& profile, const std::vector<float>& distances, float distance) {
    size_t to = 1;
    while (to + 1 < profile.size() && distances[to] < distance) ++to;
    // The floor keeps repeated profile points from dividing by zero.
    const float span = std::max(distances[to] - distances[to - 1], 1e-6f);
    return glm::mix(profile[to - 1], profile[to], (distance - distances[to - 1]) / span);
}

}  // namespace

// Runs from (0, 1) down to (0, -1) and returns one point more than `spans`.
std::vector<vec2> Lathe::Semicircle(int spans) {
    std::vector<vec2> profile;
    for (int i = 0; i <= spans; ++i) {
        const float angle = Pi * static_cast<float>(i) / static_cast<float>(spans);
        profile.emplace_back(std::sin(angle), std::cos(angle));
    }
    return profile;
}

Surface Lathe::Build() const {
    std::vector<float> distances{0};
    for (size_t i = 1; i < profile.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(profile[i - 1], profile[i]));
    }
    const float length = distances.back();
    std::vector<float> rows = distances;
    if (line > 0) {
        // Replaces the rows near the end, so that the last band is exactly `line` wide: rows 0, 4,
        // 9.8 and 10 with a line of 0.5 become 0, 4, 9.5 and 10.
        std::erase_if(rows, [&](float row) { return row >= length - line; });
        rows.insert(rows.end(), {length - line, length});
    }

    const bool closed = arc.y - arc.x >= 360;
    // A full turn joins its last column to the first, while an open arc needs one more column for
    // its far edge.
    const int columns = closed ? sides : sides + 1;
    std::vector<glm::vec3> points;
    std::vector<float> shades;
    for (const float row : rows) {
        for (int column = 0; column < columns; ++column) {
            const float angle = glm::radians(glm::mix(arc.x, arc.y, static_cast<float>(column) / sides));
            // Deepest where the sine is zero: a count of 6 gives a notch every 60 degrees. It
            // pulls the point back along the profile, not straight up.
            const float notch = scallops.depth * (1 - std::abs(std::sin(angle * scallops.count / 2)));
            vec2 point = PointAt(profile, distances, row - notch * row / length);
            const float fold = std::cos(angle * pleats.count) * row / length;
            point.x += pleats.depth * fold;
            // Only folds that go inwards are shaded, up to 1 at the end of the profile.
            shades.push_back(std::max(-fold, 0.0f));
            points.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }

    Surface surface = Surface::Grid(points, columns, closed);
    for (size_t i = 0; i < shades.size(); ++i) surface.vertices[i].shade = shades[i];
    if (line <= 0) return surface;
    for (Surface::Triangle& triangle : surface.triangles) {
        // The last row has the highest indices: with 40 points in 8 columns, those from 32. A
        // triangle touching it belongs to the last band.
        triangle.finish.inked = std::ranges::max(triangle.corners) >= points.size() - columns;
    }
    return surface;
}

}  // namespace Vorn::Modelling
