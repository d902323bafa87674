/*
 * Checks when reminders are scheduled, which rewards they announce and that each is shown at most
 * once. Scheduled reads the file that the service writes, so the expectations cover what outlasts
 * a run. The game's clock starts at ten in the morning on 5 January 2027 and moves only as the
 * scripts say. CancelAll comes before each new round, which makes the ids start at 0 again.
 */
#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "play/services/ServicesTest.h"
#include "services/LocalNotificationUtility.h"

namespace Vorn {
namespace {

using namespace LocalNotificationUtility;

class RemindersTest : public ServicesTest {
protected:
    /// Each as its id and the day and time at which it is due.
    Names Scheduled() const {
        Names reminders;
        // Without a file there are no reminders, so an empty list stands in for it.
        const Value stored = Json::Parse(Files::Read(options.dataFolder / "reminders.json").value_or("[]"), "");
        // Eight characters from position 8 keep the day, hour and minute: "2027-01-06 08:00:00"
        // becomes "06 08:00".
        for (const Value& entry : stored.Items())
            reminders.push_back(fmt::format("{} {}", entry["id"].AsInt(), entry["due"].AsText().substr(8, 8)));
        return reminders;
    }
};

TEST_F(RemindersTest, NoneComesInTheQuietHours) {
    Game();
    // A delay is passed and not a time, so the clock is subtracted: 08:00 tomorrow is 22 hours
    // away. Of the four, 07:59 and 20:00 are refused and use up no id.
    for (const auto& [hour, minute] : {std::pair(7, 59), {8, 0}, {19, 59}, {20, 0}})
        SendNotification(DateTime(2027, 1, 6, hour, minute) - *Game().Answers().now, "", "", {}, "");
    EXPECT_THAT(Scheduled(), ElementsAre("0 06 08:00", "1 06 19:59"));

    CancelAll();
    // Nine o'clock today has passed, so only the next two days remain. The call for 21:00 adds
    // nothing, as that hour is a quiet one.
    Notification(2, 9, "", "");
    Notification(2, 21, "", "");
    EXPECT_THAT(Scheduled(), ElementsAre("0 06 09:00", "1 07 09:00"));

    CancelAll();
    // At eight o'clock today's nine still lies ahead, so the same call gives three reminders, for
    // today and the two days after.
    Play("clock 2027-01-05T08:00:00");
    Notification(2, 9, "", "");
    EXPECT_THAT(Scheduled(), ElementsAre("0 05 09:00", "1 06 09:00", "2 07 09:00"));
}

TEST_F(RemindersTest, OnlyRewardsThatLieAheadAreAnnounced) {
    // Row 1 falls due one day after the login and row 2 three days after it, both at 12:00. Row 3
    // has a fixed date ahead, and row 4 lies an hour in the past and is left out. The file has to
    // be written before the game starts.
    folder.Write("CSVData/LocalPush.csv",
                 "Index,LocalPushType,LocalPushDateTime,LastLoginCheckDayCount,LastLoginPushTime,"
                 "LastLoginRewardEndTime,LocalPushRewardType,RewardValue,RemovePushTime\n"
                 "int,Enum,DateTime,int,DateTime,DateTime,Enum,int,int\n"
                 "1,LastLoginDayCheck,,1,2020-01-01 12:00,2020-01-01 18:00,Parts,212,24\n"
                 "2,LastLoginDayCheck,,3,2020-01-01 12:00,,Motion,5,0\n"
                 "3,DateTime,2027-01-09 15:00,0,,,None,5,0\n"
                 "4,DateTime,2027-01-05 09:00,0,,,None,0,0\n");
    const auto reschedule = [&] {
        CancelAll();
        SetNotification();
        return Scheduled();
    };
    Game();
    EXPECT_THAT(reschedule(), ElementsAre("0 06 12:00", "1 08 12:00", "2 09 15:00"));
    // The player now owns the motion that row 2 offers, so that reminder goes. Row 3 has the same
    // value but no reward type, and stays.
    OffLineDataManager::Instance().PurchaseInfo().AddRewardPurchaseMotionItem(5);
    EXPECT_THAT(reschedule(), ElementsAre("0 06 12:00", "1 09 15:00"));
    GlobalValueUtility::SetPushRewardIndex(1);  // Nothing more until tomorrow at 18:00.
    EXPECT_THAT(reschedule(), ElementsAre("0 09 15:00"));
}

TEST_F(RemindersTest, OneIsShownOnceIfItFallsDueWhileTheGameRuns) {
    Game();
    // The three fall due at 11:00, 13:00 and 15:00.
    SendNotification(TimeSpan::FromHours(1), "", "missed", {}, "");
    SendNotification(TimeSpan::FromHours(3), "", "due", {}, "");
    SendNotification(TimeSpan::FromHours(5), "", "later", {}, "");
    // The clock jumps past 11:00 and the game restarts, so the first reminder fell due while no
    // game was running and is not shown.
    Play("clock 2027-01-05T12:59:58\n restart\n wait 1");
    EXPECT_THAT(Game().Answers().notified, IsEmpty());
    // Three more seconds pass 13:00, and the second restart shows that the reminder is not
    // repeated.
    Play("wait 3\n restart\n wait 1");
    EXPECT_THAT(Game().Answers().notified, ElementsAre("due"));
    EXPECT_THAT(Scheduled(), ElementsAre("2 05 15:00"));
}

}  // namespace
}  // namespace Vorn
