/*
 * Binds one list entry to a card and turns taps on that card into work on the saved or lent
 * character. The card keeps only an entry, a kind and an index, and each handler that needs a
 * character looks it up again when tapped. Creating and editing both go through `OpenEditor`,
 * while placing goes through `Place`; the two switch the editor and the room controls in opposite
 * directions. Deleting changes the saves first and then rebuilds the whole list from them.
 */
#include "game/lists/characters/CharacterItemUI.h"

#include <string>

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/ui/graphics/Image.h"
#include "framework/events/PlayDataManager.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/ConstantUtility.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/StageRules.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/characters/CharacterScrollController.h"
#include "game/popups/ADPackagePop.h"
#include "game/popups/AppRecommendPop.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/DecorationUIGroup.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {
namespace {

using FirebaseLogEvnet::FirebaseEventLog;

OffLineDataManager& Saves() { return OffLineDataManager::Instance(); }
bool IsInTutorial() { return Saves().UserInfo().NeedTurtorial(); }

// `position` counts within the stage's list and is no stored index. Null without a current stage
// or outside the mission state, so a lent card then resolves to nothing.
const StageCharacterData* LentCharacter(int position) {
    const auto stage = GlobalValueUtility::CurrentStagePresetData();
    return stage && GlobalValueUtility::IsMissionState() ? stage->GetCharacterData(position) : nullptr;
}

// The kind of card decides what the index means: position 2 in the stage's list and stored
// character 2 are different characters. A null picture makes the card hide its image.
Asset<Sprite> PictureOf(CharacterScrollInfo card) {
    if (card.ScrollType == CharacterScrollType::MissionCharacter) {
        const StageCharacterData* lent = LentCharacter(card.CharacterIndex);
        return lent ? lent->CharacterThumbnail.Get() : nullptr;
    }
    const LocalCharacter* own = Saves().CharacterInfo().GetCharacterInfo(card.CharacterIndex);
    return own ? own->Thumbnail.Get() : nullptr;
}

void OpenEditor(const LocalCharacter& character, bool isDefaultParts) {
    ThumbnailUI& list = *ThumbnailUI::Instance();
    // Hiding the panel also hides the character editor, so this has to come before the editor is
    // set up.
    list.DisAppearAction();
    DecorationCharacterController::Instance()->SetCharacterDecoration(
        character.CharacterIndex, character.Gender, isDefaultParts, character.PartsList, character.MotionIndex);
    // No slot is passed, so the parts list opens at its usual first tab, for the gender of this
    // character.
    list.SetThumbnailUI(ThumbnailType::Parts, GlobalValueUtility::IsMissionState(), character.Gender);
    DecorationUIGroup::Instance()->SetEnable(false);
}

void Place(Gender gender, const std::vector<int>& parts, int motion) {
    DecorationCharacterController::Instance()->SetEnable(false);
    DecorationObjectListController::Instance()->AddAvatar(gender, false, parts, motion);
    DecorationUIGroup::Instance()->SetEnable(true);
}

// If the change does not go through, the list stays as it is. After a success it is rebuilt,
// because its entries would still name the deleted character.
void Delete(int characterIndex) {
    const auto change = [=](auto& characters) { characters.DeleteCharacter(characterIndex); };
    if (!Notice::TryChange<LocalCharacterInfoData>(change)) return;
    CharacterScrollController::Instance()->LoadData(GlobalValueUtility::IsMissionState());
}

Task OfferRecommendedApp() {
    // The count is raised and stored before the pop-up makes its check, and also when the scene
    // has no such pop-up.
    ++Saves().UserInfo().AppRecommendCheckCount;
    Saves().SaveUserInfoData();
    if (AppRecommendPop* offer = AppRecommendPop::Instance()) co_await offer->CheckOpenPop();
}

}  // namespace

void CharacterItemUI::Describe(Type<CharacterItemUI>& type) {
    using Self = CharacterItemUI;
    type.Base<GridSlot>()
        .Field("_plusUIGroup", &Self::_plusUIGroup)
        .Field("_characterUIGroup", &Self::_characterUIGroup)
        .Field("_characterImage", &Self::_characterImage)
        .Field("_deleteIconImage", &Self::_deleteIconImage)
        .Field("_changeconImage", &Self::_changeconImage)
        .Field("_missionPickImage", &Self::_missionPickImage)
        .Field("_missionDisableGroup", &Self::_missionDisableGroup)
        .Field("_bg", &Self::_bg)
        .Field("_defaultBGSprite", &Self::_defaultBGSprite)
        .Field("_missionPickBGSprite", &Self::_missionPickBGSprite)
        .Method("OnClickCharacterPlusBtn", &Self::OnClickCharacterPlusBtn)
        .Method("OnClickCharacterBtn", &Self::OnClickCharacterBtn)
        .Method("OnClickChangeCharacterBtn", &Self::OnClickChangeCharacterBtn)
        .Method("OnClickCharacterDeleteBtn", &Self::OnClickCharacterDeleteBtn);
}

void CharacterItemUI::SetCharacterItem(std::optional<CharacterScrollInfo> info) {
    _characterInfo = info;
    // An empty entry ends here, with the pictures and names of the last character still set on the
    // hidden card. The next real entry overwrites them.
    EnableUI(info.has_value());
    if (!info) return;

    const bool lent = info->ScrollType == CharacterScrollType::MissionCharacter;
    _plusUIGroup->SetActive(info->ScrollType == CharacterScrollType::Plus);
    _characterUIGroup->SetActive(lent || info->ScrollType == CharacterScrollType::Character);
    _characterImage->SetSprite(PictureOf(*info));
    _characterImage->Object().SetActive(_characterImage->GetSprite() != nullptr);
    // Binding also brings back the buttons that `HideCornerButtons` took away, unless the card
    // shows a lent character.
    _deleteIconImage->SetActive(!lent);
    _changeconImage->SetActive(!lent);
    _bg->SetSprite(lent ? _missionPickBGSprite : _defaultBGSprite);
    _missionPickImage->SetActive(lent);
    _missionDisableGroup->SetActive(!lent && StageRules::ForbidsOwnCharacters());

    // The prefix keeps equal numbers apart: the lent character at position 2 gives
    // "StageCharacter2" and "EditStageCharacter2", the stored character 2 gives "Character2" and
    // "EditCharacter2".
    const std::string name = (lent ? "StageCharacter" : "Character") + std::to_string(info->CharacterIndex);
    _characterUIGroup->SetName(name);
    _changeconImage->SetName("Edit" + name);
    _deleteIconImage->SetName("Delete" + name);
}

void CharacterItemUI::OnClickCharacterPlusBtn() {
    CharacterScrollController& list = *CharacterScrollController::Instance();
    // The flag is read here before the next line clears it, so only the first tap reports the
    // first-create event.
    FirebaseEventLog(list.IsFirstCharacter() ? FirebaseEvent::character_first_create : FirebaseEvent::character_create);
    list.SetIsFirstCharacter(false);

    LocalUserInfoData& user = Saves().UserInfo();
    if (IsInTutorial()) {
        // Both offers start counting from zero again in the tutorial. This stands ahead of the
        // increments further down, so the character being created now is still counted.
        user.AppRecommendCheckCount = user.ADPackageRewardCharacterDecorationCount = 0;
        PlayDataManager::Instance().Tutorial().AddCharacter();
    }
    const LocalCharacterInfoData& characters = Saves().CharacterInfo();
    // The new character is not in the list yet, so reaching the maximum is enough to refuse
    // another one.
    if (std::ssize(characters.CharacterList) >= ConstantUtility::SAVE_CHARACTER_MAX_COUNT)
        return Notice::Tell("EXCEED_CHARACTER_COUNT");

    // The temporary record carries just the next index and a starting gender to the editor. It has
    // no chosen parts, hence the request for default ones.
    OpenEditor({.CharacterIndex = characters.GetNextCharacterIndex(), .Gender = Gender::Female}, true);
    // The counter stops at its limit: with a limit of 3 it would go 0, 1, 2, 3 and then neither
    // change nor be saved here.
    if (user.ADPackageRewardCharacterDecorationCount < ConstantUtility::AD_PACKAGE_REWARD_CHARACTER_DECORATION_COUNT) {
        ++user.ADPackageRewardCharacterDecorationCount;
        Saves().SaveUserInfoData();
    }
    CommonUtility::StartCoroutine(CheckPopUpProcess());
}

void CharacterItemUI::OnClickCharacterBtn() {
    // `value()` throws on a card without an entry. The copy keeps the handler independent of a
    // later re-binding of the card.
    const CharacterScrollInfo card = _characterInfo.value();
    if (card.ScrollType == CharacterScrollType::MissionCharacter) {
        if (const StageCharacterData* lent = LentCharacter(card.CharacterIndex))
            Place(lent->Gender, lent->PartsList, lent->AnimationIndex);
    } else if (const LocalCharacter* own = Saves().CharacterInfo().GetCharacterInfo(card.CharacterIndex)) {
        if (IsInTutorial()) PlayDataManager::Instance().Tutorial().CharacterAdd();
        Place(own->Gender, own->PartsList, own->MotionIndex);
    }
}

void CharacterItemUI::OnClickChangeCharacterBtn() {
    FirebaseEventLog(FirebaseEvent::character_modify);
    // Lent cards hide this button, so the index is that of a stored character here.
    const LocalCharacter* character = Saves().CharacterInfo().GetCharacterInfo(_characterInfo.value().CharacterIndex);
    if (IsInTutorial() || !character) return;
    OpenEditor(*character, false);
    CommonUtility::StartCoroutine(OfferRecommendedApp());
}

void CharacterItemUI::OnClickCharacterDeleteBtn() {
    if (IsInTutorial()) return;
    // The index is copied at the tap, and the question belongs to the panel, so the answer still
    // concerns the same character if the card has been re-bound meanwhile.
    const auto confirm = [index = _characterInfo.value().CharacterIndex] {
        FirebaseEventLog(FirebaseEvent::character_remove_o);
        Delete(index);
    };
    Notice::Ask(ThumbnailUI::Instance(), "MAIN_CHARACTER_MSG_DELETE", confirm,
                [] { FirebaseEventLog(FirebaseEvent::character_remove_x); });
}

Task CharacterItemUI::CheckPopUpProcess() {
    // The second offer is not checked until the first has finished, which keeps the two from
    // opening over each other.
    co_await OfferRecommendedApp();
    if (ADPackagePop* offer = ADPackagePop::Instance()) co_await offer->CheckOpenPop();
}

}  // namespace Vorn
