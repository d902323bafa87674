/*
 * Looks up recommended apps by index or at random and loads their thumbnails, with a second place
 * to look when the first has none.
 */
#include "data/tables/lookups/AppRecommendUtility.h"

#include "data/tables/TableQueries.h"

namespace Vorn::AppRecommendUtility {
namespace {

const auto& Rows() { return CSVDataManager::Tables().APP_RECOMMEND_INFO.InUse(); }

}  // namespace

const AppRecommendCSVData* GetAppRecommendInfo(int index) { return Rows().Find(index); }

std::vector<int> GetAppRecommendIndexList() { return TableQueries::IndexList(Rows()); }

const AppRecommendCSVData* GetRandomAppRecommendInfo(const std::vector<int>& exceptIndexList) {
    return TableQueries::RandomRow(Rows(), exceptIndexList);
}

Asset<Sprite> GetAppRecommendThumbnail(int index) {
    const AppRecommendCSVData* row = GetAppRecommendInfo(index);
    if (!row) return nullptr;
    const std::string folder(AppRecommendThumbnailFolder);
    const std::string path = folder + "/" + row->ThumbnailFileName;
    const auto builtIn = ResourceLoad::Load<Sprite>(path);
    // For a file name "icon" the first try asks for the folder plus "/icon"; only if that gives
    // null does this one ask with the folder as a separate argument and ".png" added to the path.
    return builtIn ? builtIn : ResourceLoad::Load<Sprite>(folder, path + ".png");
}

}  // namespace Vorn::AppRecommendUtility
