#pragma once

#include <cstdint>

#include "game/desktop/SystemScreen.h"

namespace Vorn {

class Text;

/// A leaderboard of one: the local player's best score.
class LeaderboardScreen final : public SystemScreen {
public:
    static void Describe(Type<LeaderboardScreen>& type);

    void Show(std::int64_t bestScore);

private:
    Ref<Text> _score;
};

}  // namespace Vorn
