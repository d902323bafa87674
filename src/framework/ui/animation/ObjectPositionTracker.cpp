/*
 * Puts its object where the target is, plus an offset, on every update. Each axis is chosen on its
 * own: a frozen one starts from the object's own position, another from the target's.
 */
#include "framework/ui/animation/ObjectPositionTracker.h"

namespace Vorn {

void ObjectPositionTracker::Describe(Type<ObjectPositionTracker>& type) {
    using Self = ObjectPositionTracker;
    type.Field("target", &Self::target)
        .Field("freezeX", &Self::freezeX)
        .Field("freezeY", &Self::freezeY)
        .Field("freezeZ", &Self::freezeZ)
        .Field("offSet", &Self::offSet);
}

void ObjectPositionTracker::OnUpdate() {
    // Without a target the object stays put.
    if (!target) return;
    const Vec3 own = Object().WorldPosition();
    const Vec3 other = target->WorldPosition();
    Object().SetWorldPosition(Vec3((freezeX ? own : other).x, (freezeY ? own : other).y, (freezeZ ? own : other).z) +
                              offSet);
}

}  // namespace Vorn
