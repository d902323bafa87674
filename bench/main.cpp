/*
 * Chooses a benchmark by the first argument and runs it inside the driver's program, with the
 * remaining arguments as that program's own.
 */
#include <cstdio>
#include <map>
#include <string_view>

#include "app/Program.h"
#include "bench/runs/Runs.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    using namespace Vorn;
    const std::map<std::string_view, void (*)(const LaunchOptions&)> runs{{"start", Runs::Start},
                                                                          {"rooms", Runs::Rooms},
                                                                          {"lists", Runs::Lists},
                                                                          {"editor", Runs::Editor},
                                                                          {"idle", Runs::Idle}};
    // A missing argument is looked up as an empty name, which no run has, so it ends in the usage
    // text too.
    const auto run = runs.find(argc > 1 ? argv[1] : "");
    if (run == runs.end()) {
        std::fputs("usage: velvane-bench start|rooms|lists|editor|idle --data-dir VETERAN [the driver's flags]\n",
                   stderr);
        return 2;
    }
    // Shifted by one, so that the run's name stands where a program's name would and the flags
    // follow it.
    return RunProgram(Program::Driver, argc - 1, argv + 1, [&run](const LaunchOptions& options) {
        run->second(options);
        // A run that finishes but logged errors still exits with 1.
        return Log::ErrorCount() == 0 ? 0 : 1;
    });
}
