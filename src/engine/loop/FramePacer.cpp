#include "engine/loop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/Time.h"

namespace Vorn {

float FramePacer::WaitForFrame() {
    constexpr float LongestFrame = 0.25F;

    // Counting from when the last frame was due keeps the rate exact; time that was lost is not made up for.
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / Time::TargetFrameRate(), Clock::now());
    std::this_thread::sleep_until(_due);
    const auto now = Clock::now();
    return std::min(std::chrono::duration<float>(now - std::exchange(_last, now)).count(), LongestFrame);
}

}  // namespace Vorn
