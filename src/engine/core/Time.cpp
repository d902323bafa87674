/*
 * Keeps a single frame clock in the Runtime, with game time beside real time. Advance moves both,
 * and the getters only repeat what it stored, so the time stands still within a frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Vorn::Time {
namespace {

struct FrameClock {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 40;
};

// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float LongestDelta = 1.F / 3;

FrameClock& Clock() { return Runtime::Get<FrameClock>(); }

}  // namespace

float Delta() { return Clock().delta; }
float RealDelta() { return Clock().realDelta; }
double Now() { return Clock().now; }
double RealNow() { return Clock().realNow; }
std::int64_t Frame() { return Clock().frame; }
float Scale() { return Clock().scale; }
// Shows in Delta from the next Advance on; 0 stops game time.
void SetScale(float scale) { Clock().scale = std::max(scale, 0.F); }
int TargetFrameRate() { return Clock().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { Clock().targetFrameRate = std::max(framesPerSecond, 1); }

void Advance(float realSeconds) {
    FrameClock& clock = Clock();
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.realNow += realSeconds;
    // The cap comes before the scale: a 2 second stall at scale 0.5 moves game time by 1/6, real
    // time by 2.
    clock.delta = std::min(realSeconds, LongestDelta) * clock.scale;
    clock.now += clock.delta;
}

}  // namespace Vorn::Time
