#pragma once

#include <cstdint>

/// The frame clock, in seconds. It moves only when a frame begins, so a stepped run replays exactly. Game time follows
/// the time scale; real time does not.
namespace Vorn::Time {

constexpr float FixedDelta = 0.02F;

float Delta();
float RealDelta();
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// How many frames a second the window aims for, and the driver steps.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Begins a frame. For the World's use.
void Advance(float realSeconds);

}  // namespace Vorn::Time
