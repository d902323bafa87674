/*
 * Fills the grid and keeps the one selected skin index, which slots that are bound later read back
 * through SelectSkinIndex.
 */
#include "game/mission/profile/SkinScrollController.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/SkinUtility.h"
#include "game/mission/profile/SkinScrollItem.h"

namespace Vorn {

void SkinScrollController::LoadData() {
    SetEntries(SkinUtility::GetSkinIndexList(), 3);
    // Comes after SetEntries, whose binding may still have marked slots by the previous selection.
    SelectSkin(OffLineDataManager::Instance().UserInfo().SkinIndex);
}

void SkinScrollController::SelectSkin(int skinIndex) {
    _selectScinIndex = skinIndex;
    for (const auto& row : Cells()) dynamic_cast<SkinScrollItem&>(*row).SelectItem(skinIndex);
}

}  // namespace Vorn
