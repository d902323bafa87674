#pragma once

#include <string_view>
#include <vector>

#include "data/tables/rows/AppRecommendCSVData.h"
#include "engine/render/sprite/Sprite.h"

/// Looks up the apps that the game recommends. A missing row or resource gives null.
namespace Vorn::AppRecommendUtility {

/// The folder of the built-in icons, and the name of the bundle of downloaded ones.
constexpr std::string_view AppRecommendThumbnailFolder = "Textures/AppRecommendThumbnail";

const AppRecommendCSVData* GetAppRecommendInfo(int index);
std::vector<int> GetAppRecommendIndexList();
const AppRecommendCSVData* GetRandomAppRecommendInfo(const std::vector<int>& exceptIndexList = {});
/// The built-in icon, else the downloaded one.
Asset<Sprite> GetAppRecommendThumbnail(int index);

}  // namespace Vorn::AppRecommendUtility
