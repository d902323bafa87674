/*
 * Picks the reward row that fits the time since the last login and the present moment, and turns
 * such a row into an unlocked, saved item.
 */
#include "game/LoginReward.h"

#include <algorithm>

#include "data/saves/OffLineDataManager.h"

namespace Vorn::LoginReward {

namespace {

bool IsDue(const LocalPushRewardCSVData& row, int daysAway, DateTime now) {
    switch (row.PushType) {
        case LocalPushType::LastLoginDayCheck:
            // Only clock times are compared here, so a window from 18:00 to 20:00 opens on
            // whichever day the count matches; 18:00 is inside it, 20:00 is not.
            return daysAway == row.LastLoginCheckDayCount &&
                   row.LastLoginRewardStartTime.TimeOfDay() <= now.TimeOfDay() &&
                   now.TimeOfDay() < row.LastLoginRewardEndTime.TimeOfDay();
        case LocalPushType::DateTime: return row.RewardStartTime <= now && now < row.RewardEndTime;
        default: return false;
    }
}

}  // namespace

const LocalPushRewardCSVData* FindDue(const std::vector<LocalPushRewardCSVData>& rows, DateTime lastLogin,
                                      DateTime now) {
    if (lastLogin >= now) return nullptr;
    const int daysAway = (now - lastLogin).Days();
    const auto due = std::ranges::find_if(rows, [&](const auto& row) { return IsDue(row, daysAway, now); });
    // Points into `rows`, so it holds only as long as that vector stays as it is.
    return due == rows.end() ? nullptr : &*due;
}

void Grant(const LocalPushRewardCSVData& row) {
    OffLineDataManager& saves = OffLineDataManager::Instance();
    LocalPurchaseInfoData& unlocks = saves.PurchaseInfo();
    if (row.RewardType == LocalPushRewardType::Parts) unlocks.AddRewardPurchasePartsItem(row.RewardValue);
    if (row.RewardType == LocalPushRewardType::Decoration) unlocks.AddRewardPurchaseDecorationItem(row.RewardValue);
    if (row.RewardType == LocalPushRewardType::Motion) unlocks.AddRewardPurchaseMotionItem(row.RewardValue);
    // A row of any other reward type adds nothing, yet the save still runs.
    saves.SavePurchaseInfoData();
}

}  // namespace Vorn::LoginReward
