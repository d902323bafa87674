#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/tween/AnimationCurve.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// A highlight that sweeps across the width that its rectangle had at first, over and over, in real time.
class LevelupGaugeAnimation final : public CommonBehaviour {
public:
    static void Describe(Type<LevelupGaugeAnimation>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<RectTransform> _rectTransform;  // The own one unless set.
    Vec3 _startPos;                     // Their x is worked out from the width.
    Vec3 _endPos;
    float _speed = 1.1F;  // Sweeps a second.

    float _endWidth = 0;
    AnimationCurve _widthCurve;
};

}  // namespace Vorn
