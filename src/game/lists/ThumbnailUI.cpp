/*
 * Switches one panel between the lists of parts, backgrounds, characters, saves and the rest.
 * SetThumbnailUI hides the former list, records the new type, loads the matching controller and
 * shows it; LoadList and OpenList both map the type to a controller and have to agree. _type is
 * None once the panel is closed, while the _prev fields outlive the closing so that
 * SetPrevThumbnailUI can reopen a list. ClosePopUp may put a question first, and CloseThumbnailUI
 * gives the main screen back.
 */
#include "game/lists/ThumbnailUI.h"

#include "data/GlobalValueUtility.h"
#include "engine/render/sprite/Sprite.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/PartsTypeListScrollController.h"
#include "game/lists/characters/CharacterSaveQuestion.h"
#include "game/lists/characters/CharacterScrollController.h"
#include "game/lists/items/ThumbnailBigScrollController.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "game/lists/rooms/DecorationThumbnailScrollController.h"
#include "game/menu/BottomIconScrollController.h"
#include "game/menu/MainIconUI.h"

namespace Vorn {

void ThumbnailTitleInfo::Describe(Vorn::Type<ThumbnailTitleInfo>& type) {
    using Self = ThumbnailTitleInfo;
    type.Field("Type", &Self::Type).Field("IconSprite", &Self::IconSprite).Field("TitleTextCode", &Self::TitleTextCode);
}

void ThumbnailUI::Describe(Type<ThumbnailUI>& type) {
    using Self = ThumbnailUI;
    type.Base<PopUp>()
        .Field("_decorationIconListUIGroup", &Self::_decorationIconListUIGroup)
        .Field("_partsTypeListUIGroup", &Self::_partsTypeListUIGroup)
        .Field("_bgBackButtonObject", &Self::_bgBackButtonObject)
        .Field("_partsTypeListController", &Self::_partsTypeListController)
        .Field("_bottomIconScrollContoller", &Self::_bottomIconScrollContoller)
        .Method("OnClickClose", &Self::OnClickClose);
}

// Hides just the panel's own objects, without touching the lists, the menu or the pop-up
// registration.
void ThumbnailUI::OnStart() { HidePanel(); }

void ThumbnailUI::SetThumbnailUI(ThumbnailType type, bool isMission, Gender gender, Parts parts) {
    // Has to come first: it finds the old list through _type and then resets it, so a type
    // recorded earlier would hide the wrong list and be lost.
    DisAppearAction();
    _type = _prevType = type;
    _prevGender = gender;
    _prevParts = parts;
    _decorationIconListUIGroup->SetActive(type != ThumbnailType::Parts);
    _partsTypeListUIGroup->SetActive(type == ThumbnailType::Parts);
    LoadList(isMission, gender, parts);
    _bottomIconScrollContoller->SelectContent(type);
    AppearAction();
}

void ThumbnailUI::ShowCharacters() { SetThumbnailUI(ThumbnailType::Character, GlobalValueUtility::IsMissionState()); }

void ThumbnailUI::SetPrevThumbnailUI() {
    using enum ThumbnailType;
    const bool isMission = GlobalValueUtility::IsMissionState();
    // These types are replaced by Character. After BG, for example, BG opens again, but after
    // Motion the characters do, and DecorationSave is reopened only outside a mission.
    const bool outdated =
        _prevType == None || _prevType == Parts || _prevType == Motion || (isMission && _prevType == DecorationSave);
    SetThumbnailUI(outdated ? Character : _prevType, isMission, _prevGender, _prevParts);
}

void ThumbnailUI::AppearAction() {
    const bool dressing = _type == ThumbnailType::Parts;
    _bgBackButtonObject->SetActive(!dressing);
    if (SceneObject* list = OpenList()) list->SetActive(true);
    Object().SetActive(true);

    MainIconUI& menu = *MainIconUI::Instance();
    menu.SetMainIcon(dressing ? MainViewType::Character : MainViewType::Decoration_ThumbnailUI, false);
    menu.SetEnableTopIcon(false);
    // Paired with RemovePopUpIInterface in DisAppearAction, which SetThumbnailUI calls before it
    // gets here again.
    AddPopUpIInterface();
}

void ThumbnailUI::DisAppearAction() {
    HidePanel();
    if (_type == ThumbnailType::Parts) DecorationCharacterController::Instance()->SetEnable(false);
    if (SceneObject* list = OpenList()) list->SetActive(false);
    RemovePopUpIInterface();
    // Reset last, since the test for Parts and OpenList above still need the old type. A repeated
    // call then finds no list to hide and leaves the dressed character alone.
    _type = ThumbnailType::None;
}

// DisAppearAction also serves to switch lists, so what belongs to a real closing is done here: the
// top icons, the Decoration view and the bottom row come back.
void ThumbnailUI::CloseThumbnailUI() {
    DisAppearAction();
    MainIconUI::Instance()->SetEnableTopIcon(true);
    MainIconUI::Instance()->SetMainIcon(MainViewType::Decoration, false);
    _bottomIconScrollContoller->AppearAction();
}

void ThumbnailUI::ClosePopUp(bool /*isUnconditional*/) {
    if (_type == ThumbnailType::Parts && DecorationCharacterController::Instance()->IsSetCharacter()) {
        // The closing is handed over as a callback, so the panel stays open until the question
        // runs it.
        CharacterSaveQuestion::Ask(this, {}, [this] { CloseThumbnailUI(); });
    } else {
        CloseThumbnailUI();
    }
}

void ThumbnailUI::LoadList(bool isMission, Gender gender, Parts parts) {
    ThumbnailScrollController& smallGrid = *ThumbnailScrollController::Instance();
    switch (_type) {
        case ThumbnailType::None: break;
        case ThumbnailType::Parts:
            // The tab bar's LoadData runs first, as an argument, and turns None into the group's
            // default slot. Its SelectIcon may already load the grid, but with the grid's former
            // gender and a mission flag of false; this outer call then loads it with the requested
            // values.
            smallGrid.LoadData(_type, gender, _partsTypeListController->LoadData(gender, parts, false), isMission);
            break;
        case ThumbnailType::BG:
        case ThumbnailType::Preset: ThumbnailBigScrollController::Instance()->LoadData(_type, isMission); break;
        case ThumbnailType::Character: CharacterScrollController::Instance()->LoadData(isMission); break;
        case ThumbnailType::DecorationSave: DecorationThumbnailScrollController::Instance()->LoadData(); break;
        // Takes the types not named above, Motion among them, with neither gender nor slot. A new
        // type lands here and in the default of OpenList unless both switches name it.
        default: smallGrid.LoadData(_type, Gender::None, Parts::None, isMission);
    }
}

// Callers must test the result, which is null while _type is None.
SceneObject* ThumbnailUI::OpenList() const {
    switch (_type) {
        case ThumbnailType::None: return nullptr;
        case ThumbnailType::BG:
        case ThumbnailType::Preset: return ObjectOf(ThumbnailBigScrollController::Instance());
        case ThumbnailType::Character: return ObjectOf(CharacterScrollController::Instance());
        case ThumbnailType::DecorationSave: return ObjectOf(DecorationThumbnailScrollController::Instance());
        default: return ObjectOf(ThumbnailScrollController::Instance());
    }
}

void ThumbnailUI::HidePanel() {
    _decorationIconListUIGroup->SetActive(false);
    _partsTypeListUIGroup->SetActive(false);
    _bgBackButtonObject->SetActive(false);
    Object().SetActive(false);
}

}  // namespace Vorn
