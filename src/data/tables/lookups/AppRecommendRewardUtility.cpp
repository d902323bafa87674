/*
 * Finds a recommendation's reward by index in the table in use and lets the row itself gather its
 * thumbnails, giving an empty list when there is no such row.
 */
#include "data/tables/lookups/AppRecommendRewardUtility.h"

#include "data/tables/CSVDataManager.h"

namespace Vorn::AppRecommendRewardUtility {

const AppRecommendRewardCSVData* GetAppRecommendRewardInfo(int rewardIndex) {
    return CSVDataManager::Tables().APP_RECOMMEND_REWARD_INFO.InUse().Find(rewardIndex);
}

std::vector<Asset<Sprite>> GetThumbnailList(int rewardIndex) {
    const AppRecommendRewardCSVData* row = GetAppRecommendRewardInfo(rewardIndex);
    return row ? row->Thumbnails() : std::vector<Asset<Sprite>>();
}

}  // namespace Vorn::AppRecommendRewardUtility
