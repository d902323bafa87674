/*
 * Times the game's scrolling lists and reports the worst hitch, the peak memory and two figures
 * for the player's page. One Player drives the game while one FrameMeter collects its frames; each
 * Take closes a stage, so the calls to Take decide which frames count towards which figure. The
 * helpers work on whatever is reachable on the screen, so each stage depends on the screen the one
 * before it left open.
 */
#include <set>
#include <stdexcept>

#include <sys/resource.h>

#include "bench/FrameMeter.h"
#include "bench/Player.h"
#include "bench/runs/Runs.h"
#include "drive/Gestures.h"
#include "drive/ScreenView.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Vorn::Runs {
namespace {

const ScrollRect& ListInReach() {
    for (const ScreenQuery::Control& control : ScreenQuery::ReachableControls()) {
        const ScrollRect* list = control.object->GetComponent<ScrollRect>();
        if (list && list->IsVertical()) return *list;
    }
    throw std::runtime_error("no list is open");
}

/// Says whether that many flings, at most, brought the list to its end.
bool Fling(Player& player, int flings) {
    // The reference is held while frames play, so the flung list must stay alive until the last
    // fling has settled.
    const ScrollRect& list = ListInReach();
    do {
        Gestures::Fling(player.Game(), {360, 200}, {360, 1270});
        // Lets the list move before its position is read; a y of 0.001 or less counts as the end.
        // The count drops only after a fling that falls short, so an end reached by the very last
        // fling still gives true.
        player.Play("frames 12");
    } while (list.NormalizedPosition().y > 0.001F && --flings > 0);
    return flings > 0;
}

/// Opens and flings the list of each tab, dragging the tab bar along to find them.
void TourTabs(Player& player) {
    std::set<std::string> seen;
    // A pass that finds a new tab sets the count to 0 and the increment makes it 1, so one more
    // pass without a find ends the loop. If nothing is ever found, it ends after two.
    for (int dragsInVain = 0; dragsInVain < 2; ++dragsInVain) {
        for (const ScreenQuery::Control& control : ScreenQuery::ReachableControls()) {
            // The name is inserted only if it ends in "Tab", so an empty set afterwards means that
            // no tab was met.
            if (!control.name.ends_with("Tab") || !seen.insert(control.name).second) continue;
            player.Play("tap " + control.name);
            player.Play("frames 10");
            Fling(player, 4);
            dragsInVain = 0;
        }
        player.Play("drag 500 900 300 900");
    }
    if (seen.empty()) throw std::runtime_error("no tab is in reach");
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB: 524288 becomes 512. It covers the process's whole life and
    // never falls.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void Lists(const LaunchOptions& options) {
    Player player(options);
    FrameMeter meter(player);
    player.ReachMain();
    // Drops the frames of loading, which would otherwise count as hitches.
    meter.Take();

    Timings hitches;
    Fling(player, 4);
    TourTabs(player);
    hitches.Add(meter.Take().whole.Longest());

    player.Play("tap MyPage");
    const Timings opening = meter.Take().whole;
    // Without this check, a page that opens late would be reported as a quick one.
    if (ScreenView::Find("OpenPost").empty()) throw std::runtime_error("the page did not open at once");
    hitches.Add(opening.Longest());
    if (!Fling(player, 500)) throw std::runtime_error("the last post was never reached");
    const Timings grid = meter.Take().whole;
    hitches.Add(grid.Longest());

    for (const char* command : {"back", "until MyPage", "tap MyPage", "tap OpenPost", "wait 0.5"}) player.Play(command);
    Fling(player, 20);
    for (const char* command : {"back", "back", "until EditCharacter1", "tap EditCharacter1", "wait 1"}) {
        player.Play(command);
    }
    TourTabs(player);
    hitches.Add(meter.Take().whole.Longest());

    Report("hitch_ms", hitches.Longest());
    Report("veteran_peak_mb", PeakMegabytes(), "MB");
    Report("open_page_ms", opening.Sum());
    Report("frame_posts_ms", grid.Median());
}

}  // namespace Vorn::Runs
