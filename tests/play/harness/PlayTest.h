#pragma once

#include <filesystem>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/ScreenView.h"
#include "engine/image/Bitmap.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace Vorn {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The whole game in this process, on empty folders, played by the driver's commands (docs/driver.md):
///
///     Play(R"(until Start
///             tap Start)");
///     EXPECT_THAT(Texts(), Contains("Hello"));
///
/// It starts at its first use, so a test can change `options` and put files in place before. From then on every
/// Instance() is the running game's: to see what was saved, play `restart` and ask OffLineDataManager. An error in the
/// log fails the test unless it is taken from `log`.
class PlayTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    PlayTest();

    /// A command that fails ends the test.
    void Play(std::string_view script, std::source_location where = std::source_location::current());
    /// The error of one command; empty when it succeeded.
    std::string ErrorOf(std::string_view command);

    /// Plays from the logo to the title screen's start button, agreeing to reminders if it is asked.
    void ReachTitle();
    /// Plays from the logo to the main screen with its character list open, as a player who has done the tutorial and
    /// so far has only the two default characters. Call it again after `restart`.
    void ReachMain();

    ScreenView View();
    std::string Scene() { return View().scene; }
    /// Type names, newest first.
    Names Popups() { return View().popups; }
    Names Texts() { return View().texts; }
    /// How many of a name or "@Method" a finger can reach now.
    std::size_t Reachable(std::string_view target);
    /// The first of them as a script writes a point, "360 640", moved by `offset` pixels to the right and down.
    std::string At(std::string_view target, Int2 offset = {});
    Bitmap Shot();

    /// The analytics events of every run so far, oldest first.
    Names Events() const;
    /// The web pages, files and folders that the game has asked the desktop to open.
    const Names& Opened() { return Game().Answers().opened; }

    SteppedGame& Game() { return Started().Game(); }
    /// Ends the game. Its next use starts it afresh from `options`, with the device's answers forgotten.
    void Quit() { _driver.reset(); }

    LogWatch log;
    TempFolder folder;
    /// Seed 1, English, 2027-01-05 10:00, and tests/play/resources ahead of the game's own.
    LaunchOptions options;

private:
    Driver& Started();

    std::optional<Driver> _driver;
};

}  // namespace Vorn
