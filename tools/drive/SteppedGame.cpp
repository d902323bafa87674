/*
 * Drives the game one frame at a time on a clock held in the shared scripted answers. Step moves
 * that clock, runs a frame, then drops the application if the world is quitting; Restart, Frames
 * and Wait all go through it.
 */
#include "drive/SteppedGame.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/HeapBytes.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

namespace Vorn {

SteppedGame::SteppedGame(LaunchOptions options)
    : _options(std::move(options)),
      _lock(_options.dataFolder),
      _answers(
          std::make_shared<ScriptedAnswers>(ScriptedAnswers{.unattended = true, .now = _options.now, .online = true})) {
    Restart();
}

void SteppedGame::Restart() {
    _application.reset();
    try {
        _application.emplace(_options, _answers);
        // Step dereferences this time, so it must hold a value before the first frame.
        _answers->now = Device::Instance().Now();
        _application->Start();
    } catch (...) {
        // Start can throw after the application was built, and IsRunning would then report a game
        // that never started.
        _application.reset();
        throw;
    }
    ++_options.seed;  // As on a device, the next run draws other numbers.
    Step();
}

double SteppedGame::Step() {
    const double seconds = IsRunning() ? 1.0 / Time::TargetFrameRate() : Time::FixedDelta;
    _answers->now = _answers->now->AddSeconds(seconds);
    if (!IsRunning()) return seconds;

    if (const auto* http = Runtime::Find<HttpClient>(); http && http->HasRequestInFlight()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    (frameRunner ? frameRunner : Engine::Step)(static_cast<float>(seconds));
    _heapPeak = std::max(_heapPeak, HeapBytes());
    if (World::Instance().IsQuitting()) _application.reset();
    return seconds;
}

void SteppedGame::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Step();
}

void SteppedGame::Wait(double seconds) {
    // Absorbs floating-point residue: six steps of 1/60 may leave a sliver of 0.1 seconds, which
    // would otherwise cost a seventh frame.
    constexpr double Rounding = 1e-6;
    while (seconds > Rounding) seconds -= Step();
}

}  // namespace Vorn
