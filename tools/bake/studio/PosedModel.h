#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Vorn {

/// The triangles of a model's mesh as a portrait poses them, in centimetres of the doll's own space, unturned.
struct PosedModel {
    struct Triangle {
        Vec3 corners[3];
        int bone = 0;  ///< An index of `bones`: the one that moves its first corner most.
    };

    /// Around all the triangles of some models.
    struct Box {
        Vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    };
    static Box Around(std::span<const PosedModel> models) {
        Box box;
        for (const PosedModel& model : models) {
            for (const Triangle& triangle : model.triangles) {
                for (const Vec3& corner : triangle.corners) {
                    box.low = glm::min(box.low, corner);
                    box.high = glm::max(box.high, corner);
                }
            }
        }
        return box;
    }

    std::string name;  ///< Its resource path.
    std::vector<std::string> bones;
    std::vector<Triangle> triangles;
};

}  // namespace Vorn
