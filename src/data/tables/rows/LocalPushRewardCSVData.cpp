/*
 * Maps the reminder columns and works out when a reminder is due, from the current day or from a
 * fixed date.
 */
#include "data/tables/rows/LocalPushRewardCSVData.h"

#include "data/csv/CSVColumn.h"
#include "data/saves/DateStamp.h"
#include "framework/util/TimeUtility.h"

namespace Vorn {

void LocalPushRewardCSVData::Describe(Type<LocalPushRewardCSVData>& type) {
    using Row = LocalPushRewardCSVData;
    // Index is not marked as a primary key, so LocalPushRewardUtility searches for it row by row.
    type.Field("Index", &Row::Index)
        .Field("LocalPushType", &Row::PushType)
        .Field("LocalPushDateTime", &Row::PushDateTime)
        .Field("RewardStartTime", &Row::RewardStartTime)
        .Field("RewardEndTime", &Row::RewardEndTime)
        .Field("LastLoginCheckDayCount", &Row::LastLoginCheckDayCount)
        .Field("LastLoginPushTime", &Row::LastLoginPushTime)
        .Field("LastLoginRewardStartTime", &Row::LastLoginRewardStartTime)
        .Field("LastLoginRewardEndTime", &Row::LastLoginRewardEndTime)
        .Field("LocalPushRewardType", &Row::RewardType)
        .Field("RewardValue", &Row::RewardValue)
        .Field("PushLanguageKey", &Row::PushLanguageKey)
        .Field("FBLogEventName", &Row::FirebaseEventCode)
        .Field("RemovePushTime", &Row::NextPushCheckHour);
}

std::int64_t LocalPushRewardCSVData::LocalPushTime() const {
    // The type None takes this path too.
    if (PushType != LocalPushType::LastLoginDayCheck) return DateStamp::Encode(PushDateTime);
    // Date() drops the hour of leaving, so that only the push time sets the hour: on a Monday at
    // 15:00, a count of 3 and a push time of 19:00 give Thursday at 19:00.
    const DateTime day = TimeUtility::GetCurrentTime().Date().AddDays(LastLoginCheckDayCount);
    return DateStamp::Encode(day + LastLoginPushTime.TimeOfDay());
}

}  // namespace Vorn
