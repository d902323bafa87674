#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// The box that a RayCastFilter on the same object lets touches into, in canvas units.
class BoxCollider2D final : public Component {
public:
    static void Describe(Type<BoxCollider2D>& type) {
        type.Field("offset", &BoxCollider2D::offset).Field("size", &BoxCollider2D::size);
    }

    Vec2 offset;  ///< Of its middle from the middle of the object's rectangle.
    Vec2 size{100};
};

}  // namespace Vorn
