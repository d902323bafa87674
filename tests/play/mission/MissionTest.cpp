/*
 * Drives the game by scripts from its start to the player's page, through a stage and back, each
 * step waiting for the control that the next one taps.
 */
#include "play/mission/MissionTest.h"

#include "engine/scene/World.h"

namespace Vorn {

SceneObject* OnPage(std::string_view path) { return World::Instance().Find("Mission")->Find("Page/Sheet")->Find(path); }

void MissionTest::ReachPage(const std::vector<std::int64_t>& likes) {
    ReachRoom();
    for (const std::int64_t count : likes) Missions().AddClearMissionData(Missions().GetNextMissionIndex(), 1, count);

    Play("wait 0.3");
    while (Popups().size() > 1) Play("back\nwait 0.3");  // The day's reward and offer.
    Play("tap @OnClickMissionBtn\nuntil StartStage");
}

void MissionTest::EnterStage(int stageIndex) {
    // Set before the tap so that StartStage opens this stage; 0 leaves the choice to the draw.
    Missions().UnfinishedRandomStageIndex = stageIndex;
    Play("tap StartStage\nuntil FinishStage");
}

void MissionTest::Finish() { Play("tap FinishStage\nuntil Confirm\ntap Confirm\nuntil Modify"); }

void MissionTest::Post() {
    Finish();
    Play("tap PostResult\nuntil CloseDetail\ntap CloseDetail");
}

}  // namespace Vorn
