/*
 * Puts itself between the game and its steps: while a meter lives, the game's frameRunner leads to
 * Run, which waits for the pacer, steps the world with drawing on, and adds the times to _frames.
 * Take hands these over and starts a new set. With a journal open, Run passes the same frame on to
 * Write.
 */
#include "bench/FrameMeter.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include <fmt/format.h>
#include <sys/resource.h>

#include "bench/Player.h"
#include "drive/SteppedGame.h"
#include "engine/core/Time.h"
#include "engine/render/Rendering.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/scene/World.h"

namespace Vorn {

namespace {

double MainThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

long FreshPages() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    // Minor and major faults together, counted for the calling thread alone.
    return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace

FrameMeter::FrameMeter(Player& player) : _player(player) {
    _player.Game().frameRunner = [this](float seconds) { Run(seconds); };
    // A variable that is unset or empty leaves _journal null, which is what Run asks before it
    // writes.
    if (const char* path = std::getenv("BENCH_JOURNAL"); path && *path) {
        _journalFile.open(path, std::ios::app);
        _journal = &Runtime::Get<FrameJournal>();
    }
}

// The runner holds this, so it must not outlive the meter. It is cleared, not restored: two meters
// on one player must not overlap.
FrameMeter::~FrameMeter() { _player.Game().frameRunner = nullptr; }

FrameMeter::Frames FrameMeter::Take() { return std::exchange(_frames, {}); }

void FrameMeter::Run(float seconds) {
    // The wait comes before the first readings, so the pause for pacing is in none of the figures.
    _pacer.WaitForFrame();
    const double glBefore = Gpu::Instance().SecondsInGl();
    const double cpuBefore = MainThreadMilliseconds();
    const long pagesBefore = FreshPages();
    const Stopwatch watch;
    World::Instance().Step(seconds, Rendering::DrawOffscreen);
    _heap.BetweenFrames();
    const double whole = watch.Milliseconds();
    const double inGl = 1000 * (Gpu::Instance().SecondsInGl() - glBefore);
    _frames.whole.Add(whole);
    // A frame of 12 ms with 5 ms spent in GL adds 7 here.
    _frames.outsideGl.Add(whole - inGl);
    // The differences are taken before Write begins, so the journal's own formatting is not
    // charged to the frame.
    if (_journal) Write(whole, inGl, MainThreadMilliseconds() - cpuBefore, FreshPages() - pagesBefore);
}

void FrameMeter::Write(double whole, double inGl, double mainThread, long freshPages) {
    std::string notes;
    // A note x with a count of 2 and 3.5 ms becomes "x": [2, 3.50] in the object.
    for (const FrameJournal::Entry& entry : _journal->Take()) {
        notes +=
            fmt::format("{}{:?}: [{}, {:.2f}]", notes.empty() ? "" : ", ", entry.what, entry.count, entry.milliseconds);
    }
    _journalFile << fmt::format(
        "{{\"frame\": {}, \"after\": {:?}, \"ms\": {:.2f}, \"gl_ms\": {:.2f}, \"main_cpu_ms\": {:.2f}, "
        "\"fresh_pages\": {}, \"notes\": {{{}}}}}\n",
        Time::Frame(), _player.LastCommand(), whole, inGl, mainThread, freshPages, notes);
}

}  // namespace Vorn
