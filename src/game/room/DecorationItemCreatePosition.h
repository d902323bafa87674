#pragma once

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Where new things land: each a step from the last. The row wraps around inside an area, so it never leaves the
/// screen.
class DecorationItemCreatePosition final : public CommonBehaviour {
public:
    static void Describe(Type<DecorationItemCreatePosition>& type);

    Vec3 CurrentCreatePosition() const;
    /// The current position, after which it moves on.
    Vec3 NetxtPosition();
    void InitializeCreatePosition() { _createPos = Vec3(0); }

private:
    Vec3 _createDefaultPosition;
    Vec3 _createAddPosition;
    Vec2 _areaMin;  // An axis on which the area has no size does not wrap.
    Vec2 _areaMax;
    Vec3 _createPos;
};

}  // namespace Vorn
