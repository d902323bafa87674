#pragma once

#include "engine/scene/Task.h"

/// The game's timed waits: `co_await WaitSecond::Get(0.5F);`
namespace Vorn::WaitSecond {

/// Game time, rounded down to a tenth of a second below 10.1 s and exact from there on. 0 or less is one frame.
constexpr Wait Get(float time) {
    if (time <= 0) return NextFrame();
    const float tenths = time * 10;
    return WaitSeconds(tenths < 101 ? static_cast<int>(tenths) / 10.0 : time);
}

}  // namespace Vorn::WaitSecond
