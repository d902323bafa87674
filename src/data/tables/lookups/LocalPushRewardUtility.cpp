/*
 * Gives the reminder rows in use, whole or one by its Index.
 */
#include "data/tables/lookups/LocalPushRewardUtility.h"

#include <algorithm>

#include "data/tables/CSVDataManager.h"

namespace Vorn::LocalPushRewardUtility {

const std::vector<LocalPushRewardCSVData>& GetLocalPushDataList() {
    return CSVDataManager::Tables().LOCAL_PUSH_REWARD_INFO.InUse();
}

const LocalPushRewardCSVData* GetLocalPushRewardData(int index) {
    const auto& rows = GetLocalPushDataList();
    // Index is not declared a primary key for this table, so the rows are searched in turn; of
    // duplicates the first wins.
    const auto found = std::ranges::find(rows, index, &LocalPushRewardCSVData::Index);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace Vorn::LocalPushRewardUtility
