#pragma once

#include <chrono>
#include <cstddef>
#include <deque>

namespace Vorn {

/// Tells when the bytes of a download have come more slowly than a lowest rate over the last stretch of time, as from
/// a server that has fallen silent or trickles. A link that keeps up the rate passes however long it takes.
class LowestRate {
public:
    using Clock = std::chrono::steady_clock;

    LowestRate(std::size_t bytesPerSecond, std::chrono::duration<double> stretch, Clock::time_point start);

    /// Whether the stretch up to `now` brought less than its share, with `received` bytes in all so far. It has to be
    /// asked now and then, as each frame does.
    bool IsBelow(std::size_t received, Clock::time_point now);

private:
    struct Sample {
        Clock::time_point time;
        std::size_t received;
    };

    double _bytesPerSecond;
    std::chrono::duration<double> _stretch;
    std::deque<Sample> _samples;  // The first is the newest that lies a whole stretch back, once there is one.
};

}  // namespace Vorn
