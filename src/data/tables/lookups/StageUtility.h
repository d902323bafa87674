#pragma once

#include <string_view>
#include <vector>

#include "data/authored/StagePresetScriptableObject.h"
#include "data/tables/rows/StageCSVData.h"

/// Looks up the mission stages. A missing row or resource gives null.
namespace Vorn::StageUtility {

constexpr std::string_view StagePresetItemFolder = "StagePreset";

std::vector<int> GetStageIndexList();
const StageCSVData* GetStageData(int stageIndex);
Asset<StagePresetScriptableObject> GetStagePresetData(int stageIndex);
/// -1 when none is left.
int GetRandomStageIndex(const std::vector<int>& exceptIndexList);

}  // namespace Vorn::StageUtility
