#pragma once

#include <vector>

#include "data/tables/rows/LocalPushRewardCSVData.h"

/// The present for a player who comes back when a reminder asked her to.
namespace Vorn::LoginReward {

/// The first row whose window holds `now`, or null. Nothing is due when the clock has not moved on since `lastLogin`.
const LocalPushRewardCSVData* FindDue(const std::vector<LocalPushRewardCSVData>& rows, DateTime lastLogin,
                                      DateTime now);

/// Unlocks the row's item and saves that.
void Grant(const LocalPushRewardCSVData& row);

}  // namespace Vorn::LoginReward
