#pragma once

#include <vector>

#include "data/tables/rows/ItemSetCSVData.h"
#include "engine/render/sprite/Sprite.h"

/// Looks up what trying a recommended app earns.
namespace Vorn::AppRecommendRewardUtility {

/// Null when there is no such reward.
const AppRecommendRewardCSVData* GetAppRecommendRewardInfo(int rewardIndex);
/// The pictures of its parts, decoration items and motions, without those that are missing.
std::vector<Asset<Sprite>> GetThumbnailList(int rewardIndex);

}  // namespace Vorn::AppRecommendRewardUtility
