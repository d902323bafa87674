#pragma once

#include "engine/ui/input/PointerHandlers.h"

namespace Vorn {

/// Lets only the touches inside the object's BoxCollider2D hit it; all of them when it has none.
class RayCastFilter final : public Component, public HitFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const;
    bool AcceptsTouch(Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }
};

}  // namespace Vorn
