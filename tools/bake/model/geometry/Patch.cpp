/*
 * Drops a grid of points onto the front of a solid and keeps the triangles whose corners all
 * landed.
 */
#include "bake/model/geometry/Patch.h"

#include <algorithm>

namespace Vorn::Modelling {

Surface LayPatch(const Field& solid, glm::vec2 low, glm::vec2 high, float cell) {
    const glm::ivec2 spans = glm::ceil((high - low) / cell);
    std::vector<glm::vec3> points;
    for (int row = spans.y; row >= 0; --row) {
        for (int column = 0; column <= spans.x; ++column) {
            glm::vec3 point{glm::mix(low, high, glm::vec2(column, row) / glm::vec2(spans)), solid.high.z};
            // Each step advances by the distance to the solid, which cannot overshoot in a true
            // distance field. A point that misses ends up behind the solid.
            for (int step = 0; step < 64 && point.z > solid.low.z; ++step) point.z -= solid(point);
            points.push_back(point);
        }
    }
    Surface patch = Surface::Grid(points, spans.x + 1, false);
    std::erase_if(patch.triangles, [&](const Surface::Triangle& triangle) {
        return std::ranges::any_of(triangle.corners, [&](uint32_t corner) { return solid(points[corner]) > 0.05f; });
    });
    return patch;
}

}  // namespace Vorn::Modelling
