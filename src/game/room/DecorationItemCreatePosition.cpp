/*
 * Hands out spawn positions one step apart, wrapping x and y inside an area. The offset grows
 * without limit and is wrapped only when a position is read.
 */
#include "game/room/DecorationItemCreatePosition.h"

namespace Vorn {

void DecorationItemCreatePosition::Describe(Type<DecorationItemCreatePosition>& type) {
    using Self = DecorationItemCreatePosition;
    type.Field("_createDefaultPosition", &Self::_createDefaultPosition)
        .Field("_createAddPosition", &Self::_createAddPosition)
        .Field("_areaMin", &Self::_areaMin)
        .Field("_areaMax", &Self::_areaMax);
}

Vec3 DecorationItemCreatePosition::CurrentCreatePosition() const {
    Vec3 position = _createDefaultPosition + _createPos;
    for (int axis = 0; axis < 2; ++axis) {
        const float span = _areaMax[axis] - _areaMin[axis];
        // With an area from -2 to 2, x = 3 becomes -2 + mod(5, 4) = -1. glm::mod rounds down, so x
        // = -3 also lands inside, at 1. The loop leaves z alone.
        if (span > 0) position[axis] = _areaMin[axis] + glm::mod(position[axis] - _areaMin[axis], span);
    }
    return position;
}

Vec3 DecorationItemCreatePosition::NetxtPosition() {
    const Vec3 position = CurrentCreatePosition();
    _createPos += _createAddPosition;
    return position;
}

}  // namespace Vorn
