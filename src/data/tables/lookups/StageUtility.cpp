/*
 * Finds mission stages in the STAGE_INFO rows in use, by index or at random, and loads the preset
 * that belongs to a stage's row.
 */
#include "data/tables/lookups/StageUtility.h"

#include "data/tables/TableQueries.h"

namespace Vorn::StageUtility {
namespace {

const auto& Rows() { return CSVDataManager::Tables().STAGE_INFO.InUse(); }

}  // namespace

std::vector<int> GetStageIndexList() { return TableQueries::IndexList(Rows()); }

const StageCSVData* GetStageData(int stageIndex) { return Rows().Find(stageIndex); }

Asset<StagePresetScriptableObject> GetStagePresetData(int stageIndex) {
    return TableQueries::LoadObject<StagePresetScriptableObject>(StagePresetItemFolder, GetStageData(stageIndex));
}

int GetRandomStageIndex(const std::vector<int>& exceptIndexList) {
    const StageCSVData* row = TableQueries::RandomRow(Rows(), exceptIndexList);
    // Null means that the exceptions left no row; callers get -1 in place of an index.
    return row ? row->Index : -1;
}

}  // namespace Vorn::StageUtility
