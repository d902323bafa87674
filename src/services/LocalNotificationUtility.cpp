/*
 * Turns rows of the reward table, daily reminders and single messages into notifications on the
 * device. The paths meet in the file's own Schedule, which tests the hour of day and hands out the
 * id. The ids come from one counter in Runtime that starts at 0, and the device replaces a
 * reminder whose id comes again, so a new round of scheduling has to begin with CancelAll.
 */
#include "services/LocalNotificationUtility.h"

#include "data/GlobalValueUtility.h"
#include "data/saves/DateStamp.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "data/tables/lookups/LocalPushRewardUtility.h"
#include "framework/util/TimeUtility.h"
#include "platform/services/Notifications.h"

namespace Vorn::LocalNotificationUtility {
namespace {

constexpr int FirstHour = 8;
constexpr int FirstQuietHour = 20;

struct ReminderIds {
    int next = 0;
};

void Schedule(DateTime fire, LocalNotification reminder) {
    // Lets 08:00 to 19:59 through. A dropped reminder takes no id, so the ids in use stay without
    // gaps.
    if (fire.Hour() < FirstHour || fire.Hour() >= FirstQuietHour) return;
    reminder.id = Runtime::Get<ReminderIds>().next++;
    Notifications::Instance().Schedule(reminder);
}

// The 0 only fills the id's place until Schedule sets the real one.
void RingAt(DateTime fire, DateTime now, const std::string& title, const std::string& message) {
    Schedule(fire, {0, fire - now, title, message, Color{1, 1, 1, 1}, "bell"});
}

/// The reward that was granted at this start keeps reminders away for a while.
DateTime EarliestReminder(DateTime now) {
    // Without a granted reward the result is the lowest time there is, which holds no row back.
    const auto* granted = LocalPushRewardUtility::GetLocalPushRewardData(GlobalValueUtility::PushRewardIndex());
    if (!granted || granted->PushType == LocalPushType::None) return DateTime::Min();
    // For the other types only the time of day of the stored end counts: 21:00 on some past day
    // becomes 21:00 today. With a NextPushCheckHour of 3 reminders may then start at midnight.
    const DateTime rewardEnd = granted->PushType == LocalPushType::DateTime
                                   ? granted->RewardEndTime
                                   : now.Date() + granted->LastLoginRewardEndTime.TimeOfDay();
    return rewardEnd.AddHours(granted->NextPushCheckHour);
}

// True when the player already owns what the row would give. A row of type None is never owned, so
// its reminder stays.
bool IsGranted(const LocalPushRewardCSVData& row) {
    const LocalPurchaseInfoData& unlocks = OffLineDataManager::Instance().PurchaseInfo();
    switch (row.RewardType) {
        case LocalPushRewardType::Parts: return unlocks.IsRewardPurchasePartsItem(row.RewardValue);
        case LocalPushRewardType::Decoration: return unlocks.IsRewardPurchaseDecorationItem(row.RewardValue);
        case LocalPushRewardType::Motion: return unlocks.IsRewardPurchaseMotionItem(row.RewardValue);
        case LocalPushRewardType::None: break;
    }
    return false;
}

}  // namespace

int IDIndex() { return Runtime::Get<ReminderIds>().next; }

void SendNotification(TimeSpan delay, const std::string& title, const std::string& message, Color smallIconColor,
                      const std::string& smallIcon) {
    // The clock time serves only the test of the hour; the device gets `delay` as it came.
    Schedule(TimeUtility::GetCurrentTime() + delay, {0, delay, title, message, smallIconColor, smallIcon});
}

void CancelAll() {
    // Both steps belong together. With the counter alone set back, new reminders would replace old
    // ones id by id and leave the rest standing.
    Runtime::Get<ReminderIds>().next = 0;
    Notifications::Instance().CancelAll();
}

void SetNotification() {
    const DateTime now = TimeUtility::GetCurrentTime();
    const DateTime earliest = EarliestReminder(now);
    for (const LocalPushRewardCSVData& row : LocalPushRewardUtility::GetLocalPushDataList()) {
        const DateTime fire = DateStamp::Decode(row.LocalPushTime());
        // A reminder due exactly at `earliest` still goes out, one due exactly now does not.
        if (fire <= now || fire < earliest || IsGranted(row)) continue;
        RingAt(fire, now, LanguageUtility::GetDescription("NOTIFICATION_TITLE_MESSAGE"),
               LanguageUtility::GetDescription(row.PushLanguageKey));
    }
}

void Notification(int loopDayCount, int registerHour, const std::string& title, const std::string& message) {
    const DateTime now = TimeUtility::GetCurrentTime();
    const DateTime today = now.Date().AddHours(registerHour);
    // With registerHour 9 and loopDayCount 3, a call at 07:30 starts at day 0 and makes four
    // reminders; a call at 09:10 starts at day 1 and makes three.
    for (int day = now.Hour() < registerHour ? 0 : 1; day <= loopDayCount; ++day)
        RingAt(today.AddDays(day), now, title, message);
}

}  // namespace Vorn::LocalNotificationUtility
