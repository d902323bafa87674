/*
 * Builds solids as functions that return a signed distance, each with a bounding box. The basic
 * shapes capture their measurements. The combining functions take over the fields they are given
 * and call them at every query, so deep nesting costs time. Some distances are approximate,
 * notably those of Ball and of blended joins, which is why Nearest takes repeated steps.
 */
#include "bake/model/geometry/Field.h"

#include <algorithm>

namespace Vorn::Modelling {

using glm::vec2;
using glm::vec3;

// Compares the distance on both sides along each axis. Dividing by the span is unnecessary, as
// only the direction is kept. Where the slope vanishes, as at the centre of a ball, the answer is
// straight up.
vec3 Field::Normal(vec3 point, float span) const {
    vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis) {
        vec3 step{0};
        step[axis] = span;
        slope[axis] = distance(point + step) - distance(point - step);
    }
    return glm::length(slope) > 1e-9f ? glm::normalize(slope) : vec3(0, 1, 0);
}

vec3 Field::Nearest(vec3 point) const {
    // An exact distance arrives in one step, and the others make up for fields that misjudge it.
    for (int step = 0; step < 8; ++step) point -= Normal(point) * distance(point);
    return point;
}

namespace Fields {
namespace {

// Dips below the plain minimum where `a` and `b` differ by less than `blend`, and most where they
// are equal: with a blend of 0.4, by 0.1. Further apart it is the plain minimum.
float SmoothMin(float a, float b, float blend) {
    if (blend <= 0) return std::min(a, b);
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

/// The distance to a solid that is the intersection of two at right angles, with the edge between them rounded.
float RoundedEdge(vec2 distances, float round) {
    // Moves both faces inwards by `round`, then takes it off the distance again. Flat faces stay
    // put, but the sharp corner (0, 0) with a rounding of 1 ends up 0.41 outside.
    distances += round;
    return std::min(std::max(distances.x, distances.y), 0.0f) + glm::length(glm::max(distances, 0.0f)) - round;
}

/// How far along the segment, from 0 to 1, the point nearest to `point` lies.
template <class Vector>
float Along(Vector point, Vector from, Vector to) {
    const Vector span = to - from;
    // The floor covers a segment whose ends coincide, which gives 0 and so its start.
    return std::clamp(glm::dot(point - from, span) / std::max(glm::dot(span, span), 1e-9f), 0.0f, 1.0f);
}

// Counts how many sides a ray towards +x crosses; an odd number means inside. The outline closes
// itself by starting from its last point, so it must not be empty. Comparing with > on both ends
// counts a shared corner once and skips level sides, which would divide by zero.
float OutlineDistance(const std::vector<vec2>& outline, vec2 point) {
    float nearest = Field::Endless;
    bool inside = false;
    vec2 from = outline.back();
    for (const vec2& to : outline) {
        nearest = std::min(nearest, glm::distance(point, glm::mix(from, to, Along(point, from, to))));
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
            inside = !inside;
        }
        from = to;
    }
    return inside ? -nearest : nearest;
}

}  // namespace

Field Ball(vec3 radii) {
    const auto distance = [radii](vec3 point) {
        // Exact for a sphere and approximate otherwise. With radius 2 and a point 3 away, `scaled`
        // is 1.5 and `slope` 0.75, which gives 1. At the centre the slope is zero, so the smallest
        // radius answers.
        const float scaled = glm::length(point / radii);
        const float slope = glm::length(point / (radii * radii));
        return slope > 1e-9f ? scaled * (scaled - 1) / slope : -std::min({radii.x, radii.y, radii.z});
    };
    return {distance, -radii, radii};
}

Field Box(vec3 halfSize, float round) {
    const auto distance = [=](vec3 point) {
        // Measures from a core smaller by `round` and then grows it back, so rounding never
        // enlarges the box beyond `halfSize`.
        const vec3 out = glm::abs(point) - halfSize + round;
        return glm::length(glm::max(out, 0.0f)) + std::min(std::max({out.x, out.y, out.z}), 0.0f) - round;
    };
    return {distance, -halfSize, halfSize};
}

Field Cylinder(float radius, float halfHeight, float round) {
    const auto distance = [=](vec3 point) {
        return RoundedEdge({glm::length(vec2(point.x, point.z)) - radius, std::abs(point.y) - halfHeight}, round);
    };
    const vec3 extent{radius, halfHeight, radius};
    return {distance, -extent, extent};
}

// `radius` runs to the middle of the tube and `thickness` is the tube's own radius: 5 and 1 reach
// from 4 to 6.
Field Ring(float radius, float thickness) {
    const auto distance = [=](vec3 point) {
        return glm::length(vec2(glm::length(vec2(point.x, point.z)) - radius, point.y)) - thickness;
    };
    const vec3 extent{radius + thickness, thickness, radius + thickness};
    return {distance, -extent, extent};
}

Field Limb(std::vector<glm::vec4> joints) {
    vec3 low{Field::Endless}, high{-Field::Endless};
    for (const glm::vec4& joint : joints) {
        low = glm::min(low, vec3(joint) - joint.w);
        high = glm::max(high, vec3(joint) + joint.w);
    }
    const auto distance = [joints = std::move(joints)](vec3 point) {
        float nearest = Field::Endless;
        // Works on pairs, so it takes at least two joints to make a solid.
        for (size_t i = 1; i < joints.size(); ++i) {
            // Mixes the radius along with the position, so the limb tapers evenly between its
            // joints.
            const glm::vec4 ball = glm::mix(joints[i - 1], joints[i], Along<vec3>(point, joints[i - 1], joints[i]));
            nearest = std::min(nearest, glm::distance(point, vec3(ball)) - ball.w);
        }
        return nearest;
    };
    return {distance, low, high};
}

Field Slab(std::vector<vec2> outline, float halfDepth, float round) {
    vec2 low{Field::Endless}, high{-Field::Endless};
    for (const vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const auto distance = [=, outline = std::move(outline)](vec3 point) {
        return RoundedEdge({OutlineDistance(outline, point), std::abs(point.z) - halfDepth}, round);
    };
    return {distance, {low, -halfDepth}, {high, halfDepth}};
}

// The border is the plane through the origin. With an upward direction, the point (0, 3, 0) gives
// -3. The bounds stay endless.
Field Beyond(vec3 direction) {
    return {[normal = glm::normalize(direction)](vec3 point) { return -glm::dot(point, normal); }};
}

Field Join(Field a, Field b, float blend) {
    // The fillet can bulge by a quarter of `blend`, so the bounds grow by as much. They must be
    // read before the fields are moved.
    const vec3 low = glm::min(a.low, b.low) - blend / 4, high = glm::max(a.high, b.high) + blend / 4;
    return {[a = std::move(a), b = std::move(b), blend](vec3 p) { return SmoothMin(a(p), b(p), blend); }, low, high};
}

// Joins the two outsides and inverts the result. Blending here only removes material, so the
// overlap of the bounds needs no margin.
Field Intersect(Field a, Field b, float blend) {
    const vec3 low = glm::max(a.low, b.low), high = glm::min(a.high, b.high);
    return {[a = std::move(a), b = std::move(b), blend](vec3 p) { return -SmoothMin(-a(p), -b(p), blend); }, low, high};
}

Field Invert(Field field) {
    return {[field = std::move(field)](vec3 point) { return -field(point); }};
}

Field Grow(Field field, float amount) {
    const vec3 low = field.low - amount, high = field.high + amount;
    return {[field = std::move(field), amount](vec3 point) { return field(point) - amount; }, low, high};
}

Field Place(Field field, const glm::mat4& placement) {
    vec3 low{2 * Field::Endless}, high{-2 * Field::Endless};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose low or high for x, y and z: 5 is high x, low y, high z.
        const vec3 side{corner & 1, corner >> 1 & 1, corner >> 2};
        const vec3 placed = placement * glm::vec4(glm::mix(field.low, field.high, side), 1);
        low = glm::min(low, placed);
        high = glm::max(high, placed);
    }
    // The least scale never overstates a distance, which the mesher relies on to skip empty space.
    const float scale = std::min({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
    // Queries are carried back into the field's own space. The inverse is worked out once, when
    // the lambda is made.
    const auto distance = [field = std::move(field), back = glm::mat4x3(glm::inverse(placement)), scale](vec3 point) {
        return field(back * glm::vec4(point, 1)) * scale;
    };
    return {distance, low, high};
}

Field Mirror(Field field) {
    // Only the +x half is ever read, so its far end bounds both sides: a solid from 3 to 5 gives
    // -5 to 5.
    const vec3 low{-field.high.x, field.low.y, field.low.z}, high = field.high;
    return {[field = std::move(field)](vec3 p) { return field({std::abs(p.x), p.y, p.z}); }, low, high};
}

}  // namespace Fields
}  // namespace Vorn::Modelling
