/*
 * Compares the byte totals at both ends of a sliding window of samples, adding one per call.
 */
#include "engine/net/LowestRate.h"

namespace Vorn {

LowestRate::LowestRate(std::size_t bytesPerSecond, std::chrono::duration<double> stretch, Clock::time_point start)
    : _bytesPerSecond(static_cast<double>(bytesPerSecond)), _stretch(stretch), _samples{{start, 0}} {}

bool LowestRate::IsBelow(std::size_t received, Clock::time_point now) {
    _samples.push_back({now, received});
    while (_samples.size() > 1 && now - _samples[1].time >= _stretch) _samples.pop_front();
    const Sample& back = _samples.front();
    if (now - back.time < _stretch) return false;
    // At 1024 bytes a second over 15 seconds, fewer than 15360 new bytes are too few.
    return static_cast<double>(received - back.received) < _bytesPerSecond * _stretch.count();
}

}  // namespace Vorn
