/*
 * Carries a frame of tangent, face and across along the path, lays rings of points in it, and
 * hands them to Surface::Grid as a closed sheet.
 */
#include "bake/model/geometry/Sweep.h"

#include <numbers>

namespace Vorn::Modelling {

using glm::vec3;

Surface Sweep::Build() const {
    std::vector<vec3> points;
    vec3 tangent{0, -1, 0};
    vec3 face{0.01f, 0.02f, 1};  // Off every axis, so that no straight path runs along it.
    for (size_t i = 0; i < path.size(); ++i) {
        const vec3 centre = path[i];
        const float radius = std::max(path[i].w, 0.0f);
        const vec3 span = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        // Where the neighbouring points coincide there is no direction to take, so the last
        // tangent stays.
        if (glm::length(span) > 1e-4f) tangent = glm::normalize(span);
        if (facing && glm::length(glm::cross(tangent, facing(centre))) > 1e-3f) face = facing(centre);
        // Without `facing`, this carries the previous ring's face on, less its part along the
        // tangent, which keeps the twist low.
        face = glm::normalize(face - tangent * glm::dot(face, tangent));
        const vec3 across = glm::cross(face, tangent);

        const auto addRing = [&](float ahead, float scale) {
            for (int side = 0; side < sides; ++side) {
                const float angle =
                    2 * std::numbers::pi_v<float> * static_cast<float>(side) / static_cast<float>(sides);
                const vec3 out = across * std::cos(angle) - face * (flat * std::sin(angle));
                points.push_back(centre + (tangent * ahead + out * scale) * radius);
            }
        };
        const bool isDomed = !open && radius > 0;
        // The dome rings lie on a ball: 0.7 along and 0.7 out make 0.99 of the radius.
        if (isDomed && i == 0) {
            addRing(-1, 0);
            addRing(-0.7f, 0.7f);
        }
        addRing(0, 1);
        if (isDomed && i + 1 == path.size()) {
            addRing(0.7f, 0.7f);
            addRing(1, 0);
        }
    }
    Surface surface = Surface::Grid(points, sides, true);
    // With 8 sides this marks columns 0 and 4, the two ends of `across`.
    for (size_t i = 0; grooved && i < points.size(); ++i) surface.vertices[i].shade = 2 * i % sides == 0 ? 1 : 0;
    return surface;
}

}  // namespace Vorn::Modelling
