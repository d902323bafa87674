/*
 * Checks which lines reach the analytics file, first through the game's own logging calls and then
 * with the desktop writer alone under a small size limit.
 */
#include "engine/core/Files.h"
#include "platform/desktop/services/DesktopAnalytics.h"
#include "play/services/ServicesTest.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {
namespace {

using namespace FirebaseLogEvnet;
using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EventsAreDroppedUntilTheServiceIsAvailableButPropertiesAreNot) {
    Start();
    FirebaseEventLog(FirebaseEvent::logo_open);
    SetUserProperty(ABTestType::Type_A, UIABTestType::None);
    // The event before this line is missing from the file, while both properties set before it are
    // there.
    SetIsUserFirebase(true);
    FirebaseEventLog(FirebaseEvent::tutorial_end);
    FirebaseLogEvent("level", "step", 3);
    Play("back\n frames 2");
    EXPECT_EQ(Files::Read(options.dataFolder / "analytics.jsonl"), R"({"property":"ABTestType","value":"Type_A"}
{"property":"UIABTestType","value":"None"}
{"event":"tutorial_end"}
{"event":"level","parameters":{"step":3}}
{"event":"app_end_pop"}
)");
}

TEST_F(AnalyticsTest, AFullFileKeepsItsNewestLinesWhole) {
    const auto file = folder.Write("data/analytics.jsonl", "");
    DesktopAnalytics analytics(file, 200);
    for (int i = 0; i < 100; ++i) {
        analytics.LogEvent(std::to_string(i), {});
        ASSERT_LE(file_size(file), 200U);
    }
    const Names events = Events();
    ASSERT_GE(events.size(), 5U);
    // The numbers run up to 99 without a gap, so n remaining lines must begin at 100 - n: with 20
    // left, the first is 80.
    EXPECT_EQ(events.front(), std::to_string(100 - events.size()));
    EXPECT_EQ(events.back(), "99");
}

}  // namespace
}  // namespace Vorn
