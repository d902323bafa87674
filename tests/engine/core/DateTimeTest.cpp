/*
 * Checks dates at their edges: text that is or is not a date, sums that leave the calendar, and
 * local time around a clock change. The first two tests compare plain values. The third sets the
 * time zone, so it does its work in a child process and reports through the exit code.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace Vorn {
namespace {

TEST(DateTime, ReadsRealDatesAndNothingElse) {
    // An empty second text means that the first is refused. Month 257 would turn into 1 if it were
    // cut to a byte.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-01-05T10:00:30", "2027-01-05 10:00:30"},
        {"2024/2/29 7:05", "2024-02-29 07:05:00"},
        {"0001.01.01", "0001-01-01 00:00:00"},
        {"9999-12-31 23:59:59", "9999-12-31 23:59:59"},
        {"2023-02-29", ""},
        {"2027-257-01", ""},
        {"2027-01-05 24:00", ""},
        {"2027-01-05 10", ""},
        {"2027-01-05x", ""},
        {"99999999999-01-01", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = DateTime::Parse(text);
        EXPECT_EQ(time ? time->ToString() : "", expected) << text;
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2027, 1, 5, 9).AddSeconds(1.25).Format("yyyy-MM-dd_HH-mm-ss.fff"), "2027-01-05_09-00-01.250");
}

TEST(DateTime, AbsurdValuesStopAtTheEndsOfTheCalendar) {
    using Limits = std::numeric_limits<std::int64_t>;
    const DateTime now(2027, 1, 5);
    EXPECT_EQ(now.AddDays(1e300), DateTime::Max());
    EXPECT_EQ(now.AddHours(-INFINITY), DateTime::Min());
    EXPECT_EQ(now.AddSeconds(NAN), now);
    // The smallest integer has no positive counterpart, so subtracting cannot be done by adding
    // the negated span.
    EXPECT_EQ(DateTime::Max() - TimeSpan(Limits::min()), DateTime::Max());
    EXPECT_EQ(DateTime::FromUtcTicks(Limits::max()), DateTime::Max());
    EXPECT_EQ(DateTime::FromUtcTicks(Limits::min()), DateTime::Min());
    EXPECT_EQ(DateTime::Min() + (DateTime::Max() - DateTime::Min()), DateTime::Max());
}

TEST(DateTimeDeathTest, FollowsTheSystemZoneAcrossAClockChange) {
    const auto hoursAhead = [](DateTime local) {
        EXPECT_EQ(DateTime::FromUtcTicks(local.ToUtcTicks()), local);
        return TimeSpan(local.Ticks() - local.ToUtcTicks()).TotalHours();
    };
    // In a process of its own, because the zone is the whole process's.
    const auto check = [&] {
        // One hour ahead of UTC, and two from the last Sunday in March, 28 March in 2027. 02:00
        // becomes 03:00 that day, so 1:30 is before the change and 3:30 after it.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        const bool right = hoursAhead({2027, 3, 28, 1, 30}) == 1 && hoursAhead({2027, 3, 28, 3, 30}) == 2;
        // The parent does not see an EXPECT that fails in the child, so HasFailure goes into the
        // exit code.
        std::_Exit(right && DateTime::Min().ToUtcTicks() < 0 && !HasFailure() ? 0 : 1);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Vorn
