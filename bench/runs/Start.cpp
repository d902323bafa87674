#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "bench/FrameMeter.h"
#include "bench/Player.h"
#include "bench/runs/Runs.h"

namespace Vorn::Runs {
namespace {

constexpr int Starts = 11;

/// From before the driver's process is made until it has written a picture of its first frame.
double FirstFrame(const std::filesystem::path& dataFolder) {
    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    setenv("DRIVER", (bin / "velvane-drive").c_str(), 1);
    setenv("DATA", dataFolder.c_str(), 1);

    const Stopwatch watch;
    // NOLINTNEXTLINE(bugprone-command-processor): the command is fixed, and the paths reach it as quoted variables.
    std::FILE* driver = popen(R"(echo "shot $DATA/first-frame.png" | "$DRIVER" --data-dir "$DATA")", "r");
    char answer[256];
    const bool answered = driver && std::fgets(answer, sizeof answer, driver);
    const double milliseconds = watch.Milliseconds();
    if (!driver || pclose(driver) != 0 || !answered) throw std::runtime_error("the driver failed");
    return milliseconds;
}

}  // namespace

void Start(const LaunchOptions& options) {
    Timings empty, veteran;
    const auto emptyFolder = options.dataFolder / "empty";
    for (int start = 0; start < Starts; ++start) {
        empty.Add(FirstFrame(emptyFolder));
        remove_all(emptyFolder);
        veteran.Add(FirstFrame(options.dataFolder));
    }
    Report("first_frame_ms", empty.Median());
    Report("veteran_start_ratio", veteran.Median() / empty.Median(), "ratio");

    Player player(options);
    FrameMeter meter(player);
    player.ReachTitle();
    meter.Take();
    player.ReachMain();
    Report("load_main_ms", meter.Take().whole.Longest());
}

}  // namespace Vorn::Runs
