#pragma once

#include "bake/model/Atlas.h"

namespace Vorn::Modelling {

/// The triangles of a figure that share a material, ready to be written. Lengths are centimetres.
struct Primitive {
    enum class Look { Plain, Printed, Clear };

    Look look = Look::Plain;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec3> colours;  ///< sRGB; they multiply the texture.
    std::vector<glm::vec2> texture;
    std::vector<Rig::Weights> weights;  ///< Empty without bones.
    std::vector<uint32_t> indices;
};

/// At most one primitive for each look.
std::vector<Primitive> MakePrimitives(const Figure& figure, const Rig& rig, const Atlas& atlas, const Palette& palette);

}  // namespace Vorn::Modelling
