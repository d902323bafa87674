/*
 * Shows one skin of the grid with its thumbnail, selection mark and lock. The grid binds a slot
 * through SetSkinUI, which compares the skin's unlock rule with the player's saved mission counts.
 * A click does not mark the slot directly: it goes to SkinScrollController, which stores the index
 * and has the slots compare themselves with it, so the old mark goes as the new one appears.
 */
#include "game/mission/profile/SkinScrollUI.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "data/tables/lookups/SkinUtility.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/mission/profile/SkinScrollController.h"

namespace Vorn {

void SkinScrollUI::Describe(Type<SkinScrollUI>& type) {
    using Self = SkinScrollUI;
    type.Base<GridSlot>()
        .Field("_skinSelectButton", &Self::_skinSelectButton)
        .Field("_thumbnialImage", &Self::_thumbnialImage)
        .Field("_selectedImage", &Self::_selectedImage)
        .Field("_lockUIGroup", &Self::_lockUIGroup)
        .Field("_openConditionText", &Self::_openConditionText)
        .Method("OnClickSkinBtn", &Self::OnClickSkinBtn);
}

// The bound is inclusive: with an UnlockCount of 10, a Story skin is closed at 9 posts and open at
// 10.
bool SkinScrollUI::IsOpenCondition(const SkinCSVData& skin) {
    const LocalMissionData& missions = OffLineDataManager::Instance().MissionInfo();
    switch (skin.UnlockType) {
        case SkinUnlockType::None: return true;
        case SkinUnlockType::Story: return missions.GetPostCount() >= skin.UnlockCount;
        case SkinUnlockType::Follower: return missions.GetTotalFollowerCount() >= skin.UnlockCount;
    }
    // An UnlockType outside the three cases ends here and keeps the skin locked.
    return false;
}

void SkinScrollUI::SetSkinUI(int skinIndex) {
    // Must be stored before SelectContent, which compares against it. A slot that moves from skin
    // 2 to a selected skin 5 would otherwise compare 5 with 2 and stay unmarked.
    _currentSkinIndex = skinIndex;
    SelectContent(SkinScrollController::Instance()->SelectSkinIndex());
    const SkinCSVData* skin = SkinUtility::GetSkinData(skinIndex);
    if (!skin) return;

    if (const auto look = SkinUtility::GetSkinResource(skinIndex)) _thumbnialImage->SetSprite(look->Thumbnail());
    const bool open = IsOpenCondition(*skin);
    _lockUIGroup->SetActive(!open);
    _skinSelectButton->SetInteractable(open);
    if (!open) SetUnlockConditionText(*skin);
}

void SkinScrollUI::SetUnlockConditionText(const SkinCSVData& skin) {
    using LanguageUtility::GetDescription;
    if (skin.UnlockType == SkinUnlockType::Story) {
        _openConditionText->SetText(GetDescription("MISSION_MAIN_POSTNUM") + std::to_string(skin.UnlockCount));
    } else if (skin.UnlockType == SkinUnlockType::Follower) {
        _openConditionText->SetText(GetDescription("MISSION_MAIN_FOLLOW") +
                                    LocalMissionData::ConvertFollowerFollowingValue(skin.UnlockCount));
    }
}

void SkinScrollUI::OnClickSkinBtn() { SkinScrollController::Instance()->SelectSkin(_currentSkinIndex); }

}  // namespace Vorn
