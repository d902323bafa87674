/*
 * Measures what a frame costs in random rooms, first with a typical load and then with a crowded
 * one, and sets it against a floor: the time that plain drawing of the same load takes. Show fills
 * the rooms one after another and keeps one median for each, and ReportOverFloor takes the median
 * of those.
 */
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "bench/Floor.h"
#include "bench/FrameMeter.h"
#include "bench/Player.h"
#include "bench/RandomScenery.h"
#include "bench/runs/Runs.h"
#include "engine/core/Screen.h"
#include "game/room/Room.h"

namespace Vorn::Runs {
namespace {

constexpr int RoomsOfEachKind = 3;

struct Shown {
    FrameMeter::Frames frames;
    Timings floor;  ///< What plain drawing of each room's load took.
};

/// The median frames of several rooms, so that no lucky draw of outfits decides.
Shown Show(Player& player, RandomScenery::Counts counts) {
    FrameMeter meter(player);
    Shown medians;
    for (int room = 0; room < RoomsOfEachKind; ++room) {
        Room::Restore(RandomScenery::Room(counts));
        player.Play("frames 20");
        const RoomContents shown = Room::Contents();
        // Exact counts catch both items that were refused and items left over from the room
        // before. The typical room must show 3 characters, 6 flat items and 2 + 1 = 3 objects.
        if (std::ssize(shown.characters) != counts.dolls || std::ssize(shown.uiItems) != counts.flatItems ||
            std::ssize(shown.objects) != counts.pets + counts.vehicles) {
            throw std::runtime_error("the room did not take everything");
        }
        // Discards the 20 frames in which the room was filled and settled, so that only the next
        // 80 are measured.
        meter.Take();
        player.Play("frames 80");
        const FrameMeter::Frames frames = meter.Take();
        // Room medians of 5, 6 and 20 ms are later reported as 6, so one costly room does not set
        // the figure.
        medians.frames.whole.Add(frames.whole.Median());
        medians.frames.outsideGl.Add(frames.outsideGl.Median());
        // Must be read before the next room is restored, for it takes the load that was painted
        // last.
        medians.floor.Add(Floor::Milliseconds(FramePainter::Instance().LastLoad(), Screen::Instance().size));
    }
    return medians;
}

void ReportOverFloor(std::string_view kind, const Shown& shown) {
    const double frame = shown.frames.whole.Median(), floor = shown.floor.Median();
    Report(fmt::format("frame_{}_ms", kind), frame);
    Report(fmt::format("floor_{}_ms", kind), floor);
    // A frame of 6 ms over a floor of 4 ms gives 1.5; a ratio of 1 would mean no cost beyond plain
    // drawing.
    Report(fmt::format("{}_over_floor", kind), frame / floor, "ratio");
}

}  // namespace

void Rooms(const LaunchOptions& options) {
    Player player(options);
    player.ReachMain();
    ReportOverFloor("typical", Show(player, {.dolls = 3, .pets = 2, .vehicles = 1, .flatItems = 6}));

    player.Play("tap CloseList");  // It would hide a third of the crowd.
    const Shown full = Show(player, {.dolls = 50, .flatItems = 50});
    ReportOverFloor("full", full);
    Report("update_full_ms", full.frames.outsideGl.Median());
}

}  // namespace Vorn::Runs
