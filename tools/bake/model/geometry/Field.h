#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace Vorn::Modelling {

/// A solid, as the distance from any point to its surface: negative inside. Lengths are centimetres.
struct Field {
    /// Bounds beyond this mean that the solid has no end on that side.
    static constexpr float Endless = 1e4f;

    std::function<float(glm::vec3)> distance;
    glm::vec3 low{-Endless};
    glm::vec3 high{Endless};

    float operator()(glm::vec3 point) const { return distance(point); }
    /// The outward direction, averaged over `span`.
    glm::vec3 Normal(glm::vec3 point, float span = 0.2f) const;
    /// The point of the surface that `point` falls on.
    glm::vec3 Nearest(glm::vec3 point) const;
};

/// The solids that recipes start from, all about the origin, and the ways to combine them.
namespace Fields {

Field Ball(glm::vec3 radii);
Field Box(glm::vec3 halfSize, float round);
/// Stands on the y axis, as the ring lies around it.
Field Cylinder(float radius, float halfHeight, float round);
Field Ring(float radius, float thickness);
/// Balls (x, y, z, radius) joined by cones.
Field Limb(std::vector<glm::vec4> joints);
/// An outline in the xy plane, `halfDepth` thick to either side.
Field Slab(std::vector<glm::vec2> outline, float halfDepth, float round);
/// Everything on the side of the origin that `direction` points to.
Field Beyond(glm::vec3 direction);

/// `blend` is the width of the fillet where the two meet.
Field Join(Field a, Field b, float blend);
Field Intersect(Field a, Field b, float blend);
Field Invert(Field field);
Field Grow(Field field, float amount);
Field Place(Field field, const glm::mat4& placement);
/// The field's +x half on both sides.
Field Mirror(Field field);

}  // namespace Fields
}  // namespace Vorn::Modelling
