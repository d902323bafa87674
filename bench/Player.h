#pragma once

#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace Vorn {

/// Plays the whole game in this process. While it lives, every Instance() is that game's.
class Player {
public:
    explicit Player(const LaunchOptions& options) : _driver(options) {}

    /// Runs a line of the driver's, and throws if it fails.
    void Play(std::string_view command);
    /// From the logo to the title screen's start button.
    void ReachTitle();
    /// On to the main screen with its character list open, as one who has seen the tutorial and today's offers.
    void ReachMain();

    SteppedGame& Game() { return _driver.Game(); }
    /// The line that Play was last given, or the empty one.
    const std::string& LastCommand() const { return _lastCommand; }

private:
    Driver _driver;
    std::string _lastCommand;
};

}  // namespace Vorn
