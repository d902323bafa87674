#pragma once

#include <fstream>
#include <vector>

#include "bench/Timings.h"
#include "engine/core/FrameJournal.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/HeapTrim.h"

namespace Vorn {

class Player;

/// While it lives, the game's frames are run as a window runs them, and timed: each is drawn to the last pixel, and
/// they keep the target frame rate, so that the decoding threads have the time that they would really have.
///
/// With BENCH_JOURNAL naming a file, it adds a line of JSON to it for each frame: the command that the frame belongs
/// to, its times (the main thread's processor time among them, which other programs on the machine hardly touch), the
/// pages of fresh memory that it touched, and what the FrameJournal noted in it.
class FrameMeter {
public:
    struct Frames {
        Timings whole;
        Timings outsideGl;
    };

    explicit FrameMeter(Player& player);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// The frames since the last call.
    Frames Take();

private:
    void Run(float seconds);
    void Write(double whole, double inGl, double mainThread, long freshPages);

    Player& _player;
    FramePacer _pacer;
    HeapTrim _heap;
    Frames _frames;
    std::ofstream _journalFile;
    FrameJournal* _journal = nullptr;
};

}  // namespace Vorn
