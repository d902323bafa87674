#include <stdexcept>

#include "bench/FrameMeter.h"
#include "bench/Player.h"
#include "bench/RandomScenery.h"
#include "bench/runs/Runs.h"
#include "game/room/Room.h"

namespace Vorn::Runs {
namespace {

constexpr int RoomsOfEachKind = 3;

/// The median frames of several rooms, so that no lucky draw of outfits decides.
FrameMeter::Frames Show(Player& player, RandomScenery::Counts counts) {
    FrameMeter meter(player);
    FrameMeter::Frames medians;
    for (int room = 0; room < RoomsOfEachKind; ++room) {
        Room::Restore(RandomScenery::Room(counts));
        player.Play("frames 20");
        const RoomContents shown = Room::Contents();
        if (std::ssize(shown.characters) != counts.dolls || std::ssize(shown.uiItems) != counts.flatItems ||
            std::ssize(shown.objects) != counts.pets + counts.vehicles) {
            throw std::runtime_error("the room did not take everything");
        }
        meter.Take();
        player.Play("frames 80");
        const FrameMeter::Frames frames = meter.Take();
        medians.whole.Add(frames.whole.Median());
        medians.outsideGl.Add(frames.outsideGl.Median());
    }
    return medians;
}

}  // namespace

void Rooms(const LaunchOptions& options) {
    Player player(options);
    player.ReachMain();
    Report("frame_typical_ms", Show(player, {.dolls = 3, .pets = 2, .vehicles = 1, .flatItems = 6}).whole.Median());

    player.Play("tap CloseList");  // It would hide a third of the crowd.
    const FrameMeter::Frames full = Show(player, {.dolls = 50, .flatItems = 50});
    Report("frame_full_ms", full.whole.Median());
    Report("update_full_ms", full.outsideGl.Median());
}

}  // namespace Vorn::Runs
