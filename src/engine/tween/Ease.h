#pragma once

#include "engine/core/describe/Enum.h"

namespace Vorn {

/// How a tween's progress follows its time. Data may hold the numbers.
enum class Ease {
    Linear = 1,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    PingPong,    ///< To the end and back again within the one pass.
    Curve = 38,  ///< Stands for a curve that is given beside it.
};
VORN_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
          InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
          InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce,
          PingPong, Curve)

/// The progress at time `t`, from 0 to 1; the back and elastic kinds overshoot. A number with no curve is linear.
float Evaluate(Ease ease, float t);

}  // namespace Vorn
