/*
 * Parses the command line, runs one bake over all kinds and reports how it went. Errors go to
 * stderr and the summary to stdout.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "bake/BakeKinds.h"
#include "bake/core/Baker.h"
#include "bake/picture/Svg.h"

int main(int argc, char** argv) {
    Vorn::BakeOptions options;
    CLI::App app("Turns the game's text sources into the files that it loads.");
    app.add_option("assets", options.folders.assets, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("share", options.folders.share, "The folder to bring up to date")->required();
    app.add_option("--only", options.only, "Bake only the jobs whose kind:name holds this text");
    app.add_flag("--force", options.force, "Run the jobs even when they are current or cached");
    // The environment variable counts only when the option is not given; with neither, the path
    // stays empty and nothing is cached.
    app.add_option("--cache", options.cache, "Share results through this folder")->envname("VELVANE_BAKE_CACHE");
    // Returns from main by itself, for --help as well as for bad arguments.
    CLI11_PARSE(app, argc, argv);

    const Vorn::BakeReport report = Vorn::Bake(Vorn::BakeKinds(), options);
    Vorn::Svg::ReleaseFonts();  // Those of the other threads that drew went with them.
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    // A bake that found nothing to do stays silent.
    if (report.baked + report.fromCache > 0) {
        fmt::print("Baked {}, took {} from the cache, {} up to date\n", report.baked, report.fromCache, report.current);
    }
    // A single error is enough for a failing exit code, which stops a build that calls this tool.
    return report.errors.empty() ? 0 : 1;
}
