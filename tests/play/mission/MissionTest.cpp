#include "play/mission/MissionTest.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/scene/World.h"

namespace Vorn {

SceneObject* OnPage(std::string_view path) { return World::Instance().Find("Mission")->Find("Page/Sheet")->Find(path); }

void MissionTest::ReachPage(const std::vector<std::int64_t>& likes) {
    ReachMain();
    User().IsViewReviewPop = true;
    for (const std::int64_t count : likes) Missions().AddClearMissionData(Missions().GetNextMissionIndex(), 1, count);

    Play("wait 0.3");
    while (Popups().size() > 1) Play("back\nwait 0.3");  // The day's reward and offer.
    Play("tap @OnClickMissionBtn\nuntil StartStage");
}

void MissionTest::EnterStage(int stageIndex) {
    Missions().UnfinishedRandomStageIndex = stageIndex;
    Play("tap StartStage\nuntil FinishStage");
}

void MissionTest::Finish() { Play("tap FinishStage\nuntil Confirm\ntap Confirm\nuntil Modify"); }

void MissionTest::Post() {
    Finish();
    Play("tap PostResult\nuntil CloseDetail\ntap CloseDetail");
}

void MissionTest::Obstruct(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");
}

void MissionTest::Acknowledge(std::string_view key, std::source_location where) {
    Play("until Confirm 2", where);
    EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription(key))) << "line " << where.line();
    Play("tap Confirm\nwait 0.3", where);
}

PlayTest::Names MissionTest::EventsOf(std::string_view prefix) const {
    Names events = Events();
    std::erase_if(events, [=](const std::string& event) { return !event.starts_with(prefix); });
    return events;
}

}  // namespace Vorn
