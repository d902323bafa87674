/*
 * Measures the processor time that the game uses when nobody touches it, first in a furnished room
 * and then in the character editor. Each screen is set up without a meter; Untouched then lets it
 * settle and steps it at the window's pace for a fixed time.
 */
#include <stdexcept>

#include <sys/resource.h>

#include "bench/FrameMeter.h"
#include "bench/Player.h"
#include "bench/RandomScenery.h"
#include "bench/runs/Runs.h"
#include "data/saves/OffLineDataManager.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/room/DecorationBGController.h"
#include "game/room/Room.h"

namespace Vorn::Runs {
namespace {

constexpr double SettlingMilliseconds = 2000;  // For the pictures to decode.
constexpr double StillMilliseconds = 10'000;

/// Of all the process's threads, the driver's among them.
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + 1e-6 * time.tv_usec; };
    // Time in user code and in the kernel, summed over threads, so it can grow faster than the
    // clock.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Processor seconds a second while the screen is left as it is, its frames paced as a window paces them.
double Untouched(Player& player) {
    // Its timings are not read; it is here for the pacing. Without it the loops would step as fast
    // as they could and keep a core busy.
    const FrameMeter meter(player);
    // Loading and decoding fall into this stretch, before the first reading.
    for (const Stopwatch settling; settling.Milliseconds() < SettlingMilliseconds;) player.Game().Step();
    const double before = ProcessSeconds();
    const Stopwatch still;
    while (still.Milliseconds() < StillMilliseconds) player.Game().Step();
    // Divided by the time that really passed, since the last frame can run past the limit: 1.5
    // processor seconds over 10 seconds give 0.15 cores.
    return (ProcessSeconds() - before) / (still.Milliseconds() / 1000);
}

void ShowTypicalRoom() {
    const auto& photos = OffLineDataManager::Instance().CustomBGInfo().CustomBGList;
    if (photos.empty()) throw std::runtime_error("the profile has no custom background");
    Room::Restore(RandomScenery::TypicalRoom(photos.front().Index));
    const RoomContents shown = Room::Contents();
    // 3 dolls, 3 pets with the bicycle, and the speech bubble. A room that lost something would be
    // cheaper and make the figure look better than it is.
    if (shown.characters.size() != 3 || shown.objects.size() != 4 || shown.uiItems.size() != 1 ||
        !DecorationBGController::Instance()->IsCustomBG()) {
        throw std::runtime_error("the room did not take everything");
    }
}

}  // namespace

void Idle(const LaunchOptions& options) {
    Player player(options);
    player.ReachMain();
    ShowTypicalRoom();
    Report("idle_room_cpu", Untouched(player), "cores");

    player.Play("tap EditCharacter1");
    // Done before Untouched, so that the change of motion falls into the settling time.
    DecorationCharacterController::Instance()->ChangeMotion(0);
    Report("idle_editor_cpu", Untouched(player), "cores");
}

}  // namespace Vorn::Runs
