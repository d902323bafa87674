#pragma once

#include <optional>
#include <string_view>

#include "drive/Monkey.h"
#include "drive/SteppedGame.h"
#include "engine/core/Value.h"

namespace Vorn {

class Arguments;

/// Plays the game by the commands that docs/driver.md lists.
class Driver {
public:
    /// Throws when the game cannot start.
    explicit Driver(const LaunchOptions& options) : _game(options), _monkey(options.seed) {}

    /// Runs one line and answers {"ok": true, ...} or {"ok": false, "error": "..."}. A line that is blank or starts
    /// with # has no answer.
    std::optional<Value> Run(std::string_view line);

    SteppedGame& Game() { return _game; }

private:
    struct Command {
        std::string_view name;
        void (Driver::*run)(Arguments&);
        bool needsRunningGame = false;
    };
    static const Command& Find(std::string_view name);

    // Each reads all its arguments before it acts, throws when it fails, and may add to the answer.
    void Wait(Arguments& arguments);
    void Frames(Arguments& arguments);
    void View(Arguments& arguments);
    void Tap(Arguments& arguments);
    void Until(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Pinch(Arguments& arguments);
    void Type(Arguments& arguments);
    void Back(Arguments& arguments);
    void Shot(Arguments& arguments);
    void Clock(Arguments& arguments);
    void Online(Arguments& arguments);
    void SignIn(Arguments& arguments);
    void Opener(Arguments& arguments);
    void Permission(Arguments& arguments);
    void Ad(Arguments& arguments);
    void Pick(Arguments& arguments);
    void Restart(Arguments& arguments);
    void PlayMonkey(Arguments& arguments);

    SteppedGame _game;
    Monkey _monkey;
    Value _answer;
};

}  // namespace Vorn
