#pragma once

#include "data/saves/OffLineDataManager.h"
#include "play/harness/PlayTest.h"

namespace Vorn {

/// By its path below the page's sheet.
SceneObject* OnPage(std::string_view path);

/// The game on its way to the player's page, with no review request in between.
class MissionTest : public PlayTest {
protected:
    static constexpr int FixedBackgroundStage = 1;
    static constexpr int FreeStage = 2;
    static constexpr int RecommendStage = 4;

    static LocalMissionData& Missions() { return OffLineDataManager::Instance().MissionInfo(); }
    static LocalUserInfoData& User() { return OffLineDataManager::Instance().UserInfo(); }

    /// From the start of the game, with posts of these likes added, oldest first. They have no pictures.
    void ReachPage(const std::vector<std::int64_t>& likes = {});
    /// From the page.
    void EnterStage(int stageIndex);
    /// From a stage to its result.
    void Finish();
    /// From a stage to the page, with one post more.
    void Post();

    /// Puts a folder where the file is to be written. Removing that mends it.
    static void Obstruct(const std::filesystem::path& file);
    std::filesystem::path RecordFile(std::string_view name) const { return options.dataFolder / "Data" / name; }
    /// The box with that text is up; confirms it.
    void Acknowledge(std::string_view key, std::source_location where = std::source_location::current());
    /// Those whose names start so, oldest first.
    Names EventsOf(std::string_view prefix) const;
};

}  // namespace Vorn
