#pragma once

#include <vector>

#include "data/tables/rows/LocalPushRewardCSVData.h"

/// Looks up the reminders and their rewards.
namespace Vorn::LocalPushRewardUtility {

const std::vector<LocalPushRewardCSVData>& GetLocalPushDataList();
/// The first row with that index, or null.
const LocalPushRewardCSVData* GetLocalPushRewardData(int index);

}  // namespace Vorn::LocalPushRewardUtility
