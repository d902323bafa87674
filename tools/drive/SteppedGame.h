#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/Application.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/ScriptedAnswers.h"

namespace Vorn {

/// The whole game with no window, on a clock that moves only when it is stepped.
class SteppedGame {
public:
    /// Starts it and runs its first frame. Throws when it cannot start.
    explicit SteppedGame(LaunchOptions options);

    const LaunchOptions& Options() const { return _options; }
    ScriptedAnswers& Answers() { return *_answers; }

    /// False once the game has quit. Its Runtime is gone then, and steps move only the wall clock.
    bool IsRunning() const { return _application.has_value(); }
    void Restart();

    /// Runs one frame and gives its length in seconds. While a request is in flight it takes that long in earnest.
    double Step();
    void Frames(int count);
    void Wait(double seconds);
    /// The most that the heap held at the end of a frame since the last call, in bytes.
    std::size_t TakeHeapPeak() { return std::exchange(_heapPeak, 0); }

    /// Runs the frames in place of Engine::Step, for whoever wants them drawn or timed.
    std::function<void(float seconds)> frameRunner;

private:
    LaunchOptions _options;
    DataFolderLock _lock;
    std::shared_ptr<ScriptedAnswers> _answers;
    std::optional<Application> _application;
    std::size_t _heapPeak = 0;
};

}  // namespace Vorn
