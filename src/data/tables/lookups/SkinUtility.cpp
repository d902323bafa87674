/*
 * Answers questions about skins from the SKIN_INFO rows in use. GetSkinResource goes through
 * GetSkinData to find the name of the resource to load.
 */
#include "data/tables/lookups/SkinUtility.h"

#include "data/tables/TableQueries.h"

namespace Vorn::SkinUtility {
namespace {

const auto& Rows() { return CSVDataManager::Tables().SKIN_INFO.InUse(); }

}  // namespace

int GetDefaultSkinIndex() {
    const auto free = std::ranges::find(Rows(), SkinUnlockType::None, &SkinCSVData::UnlockType);
    // Table order decides among several free skins.
    return free == Rows().end() ? 1 : free->Index;
}

std::vector<int> GetSkinIndexList() { return TableQueries::IndexList(Rows()); }

const SkinCSVData* GetSkinData(int skinIndex) { return Rows().Find(skinIndex); }

Asset<SkinScriptableObject> GetSkinResource(int skinIndex) {
    const SkinCSVData* row = GetSkinData(skinIndex);
    // Without a row there is no name to load.
    return row ? TableQueries::LoadResource<SkinScriptableObject>(SkinResourceFolder, {}, row->SkinResourceName)
               : nullptr;
}

}  // namespace Vorn::SkinUtility
