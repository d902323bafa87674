#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace Vorn {

class SteppedGame;

/// Plays at random, mostly on what can be reached. Its numbers are its own, so it leaves the game's alone.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    /// Does that many things, and gives how often it had to restart the game because it had quit.
    int Play(SteppedGame& game, int actions);

private:
    void Act(SteppedGame& game);
    int Below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    Vec2 AnyPoint();
    Vec2 AnyControl();

    std::mt19937_64 _random;
};

}  // namespace Vorn
