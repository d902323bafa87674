#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/ScreenQuery.h"

namespace Vorn {

class SteppedGame;

/// Plays at random and without patience, preferring what it has tried least, and looks for faults after every gesture.
/// Its numbers are its own, so it leaves the game's alone.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    /// Does that many things, and gives how often it had to restart the game because it had quit. Throws, naming its
    /// last gestures, at a logged error, an impossible state or a screen without a way out.
    int Play(SteppedGame& game, int actions);

    /// The methods of all the controls it has touched.
    const std::set<std::string>& Touched() const { return _touched; }

private:
    using Control = ScreenQuery::Control;

    void Act(SteppedGame& game);
    void Back(SteppedGame& game);
    void Type(SteppedGame& game);
    /// Presses the back key, or takes the focus away, while a finger is down.
    void InterruptDrag(SteppedGame& game);
    /// Feeds the Input something that shares its frame with the next gesture.
    void Fumble();
    void Inspect(SteppedGame& game);
    void Note(std::string gesture);
    [[noreturn]] void Fail(const SteppedGame& game, const std::string& fault) const;

    int Below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    bool OneIn(int times) { return Below(times) == 0; }
    Vec2 AnyPoint();
    /// Notes the gesture, and gives the place of a control for it, or now and then any place.
    Vec2 Aim(const std::string& gesture);

    std::mt19937_64 _random;
    std::vector<Control> _reachable;
    std::map<std::string, int> _triesByKind;
    int* _lastTries = nullptr;  // In that map, for the gesture under way.
    std::string _lastKind;
    std::set<std::string> _touched;
    std::deque<std::string> _trail;
    int _actionsAway = 0;  // Since there was last something to touch and no popup.
};

}  // namespace Vorn
