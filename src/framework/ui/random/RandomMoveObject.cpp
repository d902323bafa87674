/*
 * Makes the tween that takes the object to a random point of a box around _center, either straight
 * or along a path through two such points.
 */
#include "framework/ui/random/RandomMoveObject.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Vorn {

void RandomMoveObject::Describe(Type<RandomMoveObject>& type) {
    using Self = RandomMoveObject;
    type.Field("_minMoveTime", &Self::_minTime)
        .Field("_maxMoveTime", &Self::_maxTime)
        .Field("_AniTweenType", &Self::_eases)
        .Field("_moveDistance", &Self::_moveDistance)
        .Field("_isSpline", &Self::_isSpline);
}

RandomMoveObject::RandomMoveObject() {
    _minTime = 2;
    _maxTime = 3;
}

Tween RandomMoveObject::StartCycle(float seconds) {
    if (!_isSpline) return Tweens::LocalMove(Object(), RandomPoint(), seconds);
    // The path starts where the object is now, so that it does not jump, and takes twice the time
    // because it visits two points.
    return Tweens::LocalPath(Object(), {Object().LocalPosition(), RandomPoint(), RandomPoint()}, 2 * seconds);
}

Vec3 RandomMoveObject::RandomPoint() const {
    // Half the size goes to each side: a _moveDistance of 100 by 40 reaches 50 and 20 from the
    // centre. Depth stays at the centre's.
    const Vec2 reach = _moveDistance / 2.0F;
    return _center + Vec3{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 0};
}

}  // namespace Vorn
