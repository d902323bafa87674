#pragma once

#include "play/harness/MainScreenTest.h"

namespace Vorn {

/// By its path below the page's sheet.
SceneObject* OnPage(std::string_view path);

/// The game on its way to the player's page, with no review request in between.
class MissionTest : public MainScreenTest {
protected:
    static constexpr int FixedBackgroundStage = 1;
    static constexpr int FreeStage = 2;
    static constexpr int RecommendStage = 4;

    /// From the start of the game, with posts of these likes added, oldest first. They have no pictures.
    void ReachPage(const std::vector<std::int64_t>& likes = {});
    /// From the page.
    void EnterStage(int stageIndex);
    /// From a stage to its result.
    void Finish();
    /// From a stage to the page, with one post more.
    void Post();
};

}  // namespace Vorn
