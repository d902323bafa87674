/*
 * Turns a command line into LaunchOptions and runs a program with them, for the game and the
 * driver alike. RunProgram fills in the defaults, AddFlags ties each flag to a field, and parsing
 * overwrites the fields whose flags were given. Mistakes in flags and exceptions from the run both
 * end here, as an exit status.
 */
#include "app/Program.h"

#include <cstdio>
#include <random>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <unistd.h>

#include "app/Installation.h"
#include "engine/render/gpu/Gpu.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/window/Window.h"

namespace Vorn {
namespace {

// Accepts two whole numbers with an "x" between them and nothing after them.
Int2 ParseSize(const std::string& text) {
    constexpr int Smallest = 64, Largest = 8192;
    Int2 size;
    char extra = 0;
    // The %c matches only if something follows, so "720x1280" gives 2 but "720x1280p" gives 3 and
    // is refused. Five characters at most keep the numbers from overflowing. A size that clamping
    // would change is out of range: 63x1280 would become 64x1280.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        size != glm::clamp(size, Smallest, Largest)) {
        throw CLI::ValidationError("--size", "expected a size such as 720x1280, each side from 64 to 8192");
    }
    return size;
}

DateTime ParseNow(const std::string& text) {
    const auto now = DateTime::Parse(text);
    // Thrown while the flags are parsed, so a bad time ends like any other wrong flag.
    if (!now) throw CLI::ValidationError("--now", "expected a time such as 2027-01-05T10:00:00");
    return *now;
}

// The callbacks run during parsing, after this function has returned. They write to the caller's
// `options`, which must live until then.
void AddFlags(CLI::App& flags, Program program, LaunchOptions& options) {
    const auto add = [&flags](const char* name, const char* kind, const char* help,
                              const std::function<void(const std::string&)>& take) {
        return flags.add_option_function<std::string>(name, take, help)->type_name(kind);
    };
    flags.set_version_flag("--version", flags.get_name() + " " + Installation::Version());
    add("--data-dir", "DIR", "Where saves and caches are kept", [&](auto& text) { options.dataFolder = text; });
    add("--pictures-dir", "DIR", "The gallery's folder", [&](auto& text) { options.picturesFolder = text; });
    add("--content-url", "URL", "The content server's scheme and host", [&](auto& text) { options.contentUrl = text; });
    add("--size", "WxH", "The screen's size in pixels", [&](auto& text) { options.screenSize = ParseSize(text); });
    // The game does not know these flags and refuses them as a mistake.
    if (program == Program::Driver) {
        flags.add_option("--seed", options.seed, "The seed of all random numbers")->type_name("N");
        add("--now", "DATE", "The local time to start at", [&](auto& text) { options.now = ParseNow(text); });
        add("--locale", "NAME", "The device's language, such as ko_KR", [&](auto& text) { options.locale = text; });
    }

    const std::string development = "For working on scenes";
    add("--scene", "NAME", "The scene to start with", [&](auto& text) {
        options.firstScene = text;
    })->group(development);
    add("--resources", "DIR", "Resources to use ahead of the game's", [&](auto& text) {
        // Replaces the list, so the flag sets a single folder.
        options.extraResources = {text};
    })->group(development);
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<int(const LaunchOptions&)>& run) {
    const bool isGame = program == Program::Game;
    Gpu::ChooseDriverThreads();
    CLI::App flags(isGame ? "Dress dolls, stage scenes and take pictures."
                          : "Plays Velvane without a window: one command a line in, one line of JSON out.",
                   isGame ? "velvane" : "velvane-drive");
    flags.failure_message(CLI::FailureMessage::help);
    try {
        // The driver's seed is 0 unless a flag sets it, so a script meets the same random numbers
        // each time; the game draws a new one for each start.
        LaunchOptions options{.dataFolder = Desktop::DataHome() / "velvane",
                              .picturesFolder = Desktop::PicturesFolder(),
                              .userConfig = Desktop::ConfigHome() / "velvane/config.yaml",
                              .locale = Desktop::LocaleName(),
                              .seed = isGame ? std::random_device()() : 0};
        AddFlags(flags, program, options);
        flags.parse(argc, argv);
        // Goes by whether the flag was given, not by its value: naming the usual folder outright
        // still counts as choosing it.
        options.isPlayersFolder = flags.count("--data-dir") == 0;
        // A script that keeps out of the player's saves keeps out of her pictures too.
        if (!isGame && !options.isPlayersFolder && flags.count("--pictures-dir") == 0) {
            // With --data-dir /tmp/a, pictures go to /tmp/a/Pictures.
            options.picturesFolder = options.dataFolder / "Pictures";
        }
        return run(options);
    } catch (const CLI::ParseError& stop) {
        // Prints the help, the version or the error. Only the first two give 0; all other codes
        // become 2, which sets a wrong flag apart from the 1 of a failed run. ParseError is an
        // std::exception too, so it must be caught first.
        return flags.exit(stop) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", flags.get_name().c_str(), error.what());
        // Started from the desktop's menu, the game has nobody reading standard error.
        if (isGame && isatty(STDERR_FILENO) == 0) Window::ShowProblem("Velvane cannot start", error.what());
        return 1;
    }
}

}  // namespace Vorn
