#pragma once

#include <chrono>

namespace Vorn {

/// Holds frames to the target frame rate by sleeping between them.
class FramePacer {
public:
    /// Sleeps until the next frame is due and gives the seconds since the last one. A long stall, such as a suspended
    /// machine, counts as a short one.
    float WaitForFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _due = Clock::now();
    Clock::time_point _last = _due;
};

}  // namespace Vorn
