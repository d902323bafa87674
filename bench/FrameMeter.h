#pragma once

#include "bench/Timings.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/HeapReserve.h"

namespace Vorn {

class SteppedGame;

/// While it lives, the game's frames are run as a window runs them, and timed: each is drawn to the last pixel, and
/// they keep the target frame rate, so that the decoding threads have the time that they would really have.
class FrameMeter {
public:
    struct Frames {
        Timings whole;
        Timings outsideGl;
    };

    explicit FrameMeter(SteppedGame& game);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// The frames since the last call.
    Frames Take();

private:
    void Run(float seconds);

    SteppedGame& _game;
    FramePacer _pacer;
    HeapReserve _reserve;
    Frames _frames;
};

}  // namespace Vorn
