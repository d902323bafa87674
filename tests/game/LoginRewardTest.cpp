/*
 * Checks which reward row is due for a given last login and present time. One table of rows serves
 * a list of moments placed on and just beside the window edges, with 0 standing for no row.
 */
#include <gtest/gtest.h>

#include "game/LoginReward.h"

namespace Vorn {
namespace {

TEST(LoginRewardTest, TheFirstRowWhoseWindowHoldsNowIsDue) {
    const auto afterDays = [](int index, int days) {
        // The dates of 2020 carry only a time of day: the window is 12:00 to 18:00 on whichever
        // day is tested.
        return LocalPushRewardCSVData{.Index = index,
                                      .PushType = LocalPushType::LastLoginDayCheck,
                                      .LastLoginCheckDayCount = days,
                                      .LastLoginRewardStartTime = DateTime(2020, 1, 1, 12),
                                      .LastLoginRewardEndTime = DateTime(2020, 1, 1, 18)};
    };
    // Row 1 names no push type and is passed over despite its open end. Rows 2 and 3 have equal
    // terms, so a result of 2 shows that the first match wins.
    const std::vector<LocalPushRewardCSVData> rows = {
        {.Index = 1, .RewardEndTime = DateTime::Max()},
        afterDays(2, 3),
        afterDays(3, 3),
        {.Index = 4,
         .PushType = LocalPushType::DateTime,
         .RewardStartTime = DateTime(2027, 2, 1),
         .RewardEndTime = DateTime(2027, 2, 3)},
    };
    // Three days are up on 8 January at 14:00 and four on 9 January at 14:00. A row for three days
    // is due between those moments while the daily window is open; starts are included and ends
    // are not.
    const DateTime left(2027, 1, 5, 14);
    const struct {
        const char* what;
        DateTime lastLogin, now;
        int due;
    } cases[] = {
        {"a second short of three days", left, DateTime(2027, 1, 8, 13, 59, 59), 0},
        {"three days", left, DateTime(2027, 1, 8, 14), 2},
        {"as the day's window ends", left, DateTime(2027, 1, 8, 18), 0},
        {"before the next day's window", left, DateTime(2027, 1, 9, 11, 59, 59), 0},
        {"as it opens, still within four days", left, DateTime(2027, 1, 9, 12), 2},
        {"four days", left, DateTime(2027, 1, 9, 14), 0},
        {"a first start as an event begins", DateTime::Min(), DateTime(2027, 2, 1), 4},
        {"as the event ends", left, DateTime(2027, 2, 3), 0},
        {"a clock that has not moved on", DateTime(2027, 2, 2), DateTime(2027, 2, 2), 0},
    };
    for (const auto& test : cases) {
        const LocalPushRewardCSVData* due = LoginReward::FindDue(rows, test.lastLogin, test.now);
        EXPECT_EQ(due ? due->Index : 0, test.due) << test.what;
    }
}

}  // namespace
}  // namespace Vorn
