/*
 * Fills the editor's row of tabs for the player's test group and keeps the chosen one. LoadData
 * builds the row and passes a tab to SelectIcon, which records the choice, tells the cells and
 * loads ThumbnailScrollController with that slot or the motions. The cells ask back through
 * IsSelected, so the recorded choice has to be in place before they are told.
 */
#include "game/lists/PartsTypeListScrollController.h"

#include <algorithm>

#include "data/saves/OffLineDataManager.h"
#include "engine/render/sprite/Sprite.h"
#include "framework/util/CommonUtility.h"
#include "game/lists/items/ThumbnailScrollController.h"

namespace Vorn {
namespace {

constexpr float NearlyAtStart = 0.001F;
constexpr float TutorialPosition = 0.85F;
constexpr float EndMargin = 0.02F;  // The row counts as at an end from this near.

}  // namespace

void PartsIconInfo::Describe(Type<PartsIconInfo>& type) {
    using Self = PartsIconInfo;
    type.Field("PartsType", &Self::PartsType)
        .Field("EnableButtonSprite", &Self::EnableButtonSprite)
        .Field("DisableButtonSprite", &Self::DisableButtonSprite)
        .Field("IsMotion", &Self::IsMotion);
}

void PartsScrollInfo::Describe(Type<PartsScrollInfo>& type) {
    using Self = PartsScrollInfo;
    type.Field("TestType", &Self::TestType)
        .Field("DefaultSelectParts", &Self::DefaultSelectParts)
        .Field("ListInfo", &Self::ListInfo);
}

void PartsTypeListScrollController::Describe(Type<PartsTypeListScrollController>& type) {
    using Self = PartsTypeListScrollController;
    type.Base<TableViewControllerBase>()
        .Field("_listInfo", &Self::_listInfo)
        .Field("_baseWidth", &Self::_baseWidth)
        .Field("_moreLeft", &Self::_moreLeft)
        .Field("_moreRight", &Self::_moreRight);
}

Parts PartsTypeListScrollController::LoadData(Gender gender, Parts defaultSelectParts, bool isTutorial) {
    const UIABTestType group = OffLineDataManager::Instance().UserInfo().UITestType();
    const PartsScrollInfo* tabs = GetPartsScrollInfo(group);
    // Set before UpdateContents, because each cell reads CurrentGender when it draws itself.
    _currentGender = gender;
    CachedScrollRect().SetHorizontalNormalizedPosition(NearlyAtStart);
    // A group without an entry gets an empty row, and SelectIcon below then receives null.
    _tableData = tabs ? tabs->ListInfo : std::vector<PartsIconInfo>{};
    UpdateContents();

    if (defaultSelectParts == Parts::None && tabs) defaultSelectParts = tabs->DefaultSelectParts;
    SelectIcon(GetPartsIconInfo(group, defaultSelectParts));
    CommonUtility::Invoke(OwnedBy(this, [this, isTutorial] {
        CachedScrollRect().SetHorizontalNormalizedPosition(isTutorial ? TutorialPosition : 0);
    }));
    // This is the slot asked for, or the group's default in place of None, even if no tab carries
    // it and so none was chosen.
    return defaultSelectParts;
}

void PartsTypeListScrollController::SelectIcon(const PartsIconInfo* tab) {
    // An empty optional equals no slot, so with no tab chosen IsSelected is false for every cell.
    _selectedParts = tab ? std::optional(tab->PartsType) : std::nullopt;
    SelectContent(tab ? *tab : PartsIconInfo{});
    if (!tab) return;
    ThumbnailScrollController& grid = *ThumbnailScrollController::Instance();
    // The grid keeps the gender it already lists; only the type and the slot change here.
    grid.LoadData(tab->IsMotion ? ThumbnailType::Motion : ThumbnailType::Parts, grid.CurrentGefnder(), tab->PartsType,
                  false);
}

const PartsScrollInfo* PartsTypeListScrollController::GetPartsScrollInfo(UIABTestType testType) const {
    const auto found = std::ranges::find(_listInfo, testType, &PartsScrollInfo::TestType);
    return found != _listInfo.end() ? &*found : nullptr;
}

// The search goes by PartsType alone, as IsSelected does, so each tab of a group, a motion tab
// included, needs a PartsType of its own. The pointer leads into _listInfo and holds only while
// that list is unchanged.
const PartsIconInfo* PartsTypeListScrollController::GetPartsIconInfo(UIABTestType testType, Parts parts) const {
    const PartsScrollInfo* tabs = GetPartsScrollInfo(testType);
    if (!tabs) return nullptr;
    const auto found = std::ranges::find(tabs->ListInfo, parts, &PartsIconInfo::PartsType);
    return found != tabs->ListInfo.end() ? &*found : nullptr;
}

void PartsTypeListScrollController::OnLateUpdate() {
    const float position = CachedScrollRect().NormalizedPosition().x;
    // At 0.01 the left marker is hidden and the right one shown; at 0.5 both show; at 0.99 only
    // the left one does.
    _moreLeft->SetActive(position > EndMargin);
    _moreRight->SetActive(position < 1 - EndMargin);
}

}  // namespace Vorn
