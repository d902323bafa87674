/*
 * Decides which buttons of the main screen are visible and passes their clicks on to the popups,
 * lists and services that do the work. SetMainIcon is the centre: it works out each button group
 * from the view and from whether a mission is running, and RefreshUI runs it again for the same
 * view. The recommended app is separate, as a task started in OnEnable and stopped in OnDisable
 * swaps its icon. Actions that discard work are passed as callbacks to a question, so they run
 * only after an answer.
 */
#include "game/menu/MainIconUI.h"

#include "data/GlobalValueUtility.h"
#include "data/authored/ScriptableObjectUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/AppRecommendUtility.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "framework/events/PlayDataManager.h"
#include "framework/scenes/SceneBase.h"
#include "framework/ui/overlay/LetterBox.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/WaitSecond.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/capture/ScreenShotUI.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/characters/CharacterSaveQuestion.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "game/menu/BottomIconScrollController.h"
#include "game/mission/MissionDecorationUI.h"
#include "game/mission/MissionMainPop.h"
#include "game/popups/OptionPop.h"
#include "game/room/DecorationUIGroup.h"
#include "game/room/Room.h"
#include "game/room/handles/DecorationObjectScaleRotateUI.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"
#include "services/games/SocialToolUtility.h"

namespace Vorn {
namespace {

using FirebaseLogEvnet::FirebaseEventLog;

// With several apps, each icon stands for 3 seconds, then fades for 0.4 before the next sprite is
// set, so a change comes about every 3.4 seconds.
constexpr float AppShowSeconds = 3;
constexpr float AppFadeSeconds = 0.4F;

DecorationCharacterController& Editor() { return *DecorationCharacterController::Instance(); }
bool IsInTutorial() { return OffLineDataManager::Instance().UserInfo().NeedTurtorial(); }
void MarkWhatIsWorn() { ThumbnailScrollController::Instance()->RefreshList(); }

// Shared by the save and back buttons, so both ways out of the editor restore the room's controls
// and the character list alike.
void LeaveEditor() {
    DecorationUIGroup::Instance()->SetEnable(true);
    ThumbnailUI::Instance()->ShowCharacters();
}

}  // namespace

void MainIconUI::Describe(Type<MainIconUI>& type) {
    using Self = MainIconUI;
    type.Field("_mainIconRecttransform", &Self::_mainIconRecttransform)
        .Field("_defaultIconGroup", &Self::_defaultIconGroup)
        .Field("_optionBtnGroup", &Self::_optionBtnGroup)
        .Field("_decorationSaveBtnGroup", &Self::_decorationSaveBtnGroup)
        .Field("_initDecorationBtnGroup", &Self::_initDecorationBtnGroup)
        .Field("_captureBtnGroup", &Self::_captureBtnGroup)
        .Field("_missionBtnGroup", &Self::_missionBtnGroup)
        .Field("_missionOpenParticleGroup", &Self::_missionOpenParticleGroup)
        .Field("_quillbyGroup", &Self::_quillbyGroup)
        .Field("_appRecommendGroup", &Self::_appRecommendGroup)
        .Field("_achieveLeaderBoardShowBtnGroup", &Self::_achieveLeaderBoardShowBtnGroup)
        .Field("_achieveBtnGroup", &Self::_achieveBtnGroup)
        .Field("_leaderBoardBtnGroup", &Self::_leaderBoardBtnGroup)
        .Field("_characterSaveBtnGroup", &Self::_characterSaveBtnGroup)
        .Field("_characterSaveADIcon", &Self::_characterSaveADIcon)
        .Field("_characterGenderChangeBtnGroup", &Self::_characterGenderChangeBtnGroup)
        .Field("_characterBackBtnGroup", &Self::_characterBackBtnGroup)
        .Field("_characterInitBtnGroup", &Self::_characterInitBtnGroup)
        .Field("_randomEquipCharacterBtnGroup", &Self::_randomEquipCharacterBtnGroup)
        .Field("_topBtnGroup", &Self::_topBtnGroup)
        .Field("_bgBackButtonObject", &Self::_bgBackButtonObject)
        .Field("_appRecommendBg", &Self::_appRecommendBg)
        .Field("_appIconImage", &Self::_appIconImage)
        .Field("_screenShotUI", &Self::_screenShotUI)
        .Field("_decorationScaleRotateUI", &Self::_decorationScaleRotateUI)
        .Field("_optionPop", &Self::_optionPop)
        .Field("_missionMainPop", &Self::_missionMainPop)
        .Field("_missionDecorationUI", &Self::_missionDecorationUI)
        .Method("OnClickOptionBtn", &Self::OnClickOptionBtn)
        .Method("OnClickDecorationSaveBtn", &Self::OnClickDecorationSaveBtn)
        .Method("OnClickInitDecorationBtn", &Self::OnClickInitDecorationBtn)
        .Method("OnClickCaptureBtn", &Self::OnClickCaptureBtn)
        .Method("OnClickMissionBtn", &Self::OnClickMissionBtn)
        .Method("OnClickQuillbyBtn", &Self::OnClickQuillbyBtn)
        .Method("OnClickAppRecommend", &Self::OnClickAppRecommend)
        .Method("OnClickTopBtn", &Self::OnClickTopBtn)
        .Method("OnClickcAchieveLeaderBoardShow", &Self::OnClickcAchieveLeaderBoardShow)
        .Method("OnClicAchieve", &Self::OnClicAchieve)
        .Method("OnClcickLeaderBoard", &Self::OnClcickLeaderBoard)
        .Method("OnClickCharacterSaveBtn", &Self::OnClickCharacterSaveBtn)
        .Method("OnClickCharacterBackBtn", &Self::OnClickCharacterBackBtn)
        .Method("OnClickCharacterInitBtn", &Self::OnClickCharacterInitBtn)
        .Method("OnClickChangeGenderBtn", &Self::OnClickChangeGenderBtn)
        .Method("OnClickRandomEquipCharacterBtn", &Self::OnClickRandomEquipCharacterBtn);
}

void MainIconUI::OnInstanceCreated() {
    SetEnableTopIcon(false);
    _missionOpenParticleGroup->SetActive(false);
    // The letter box is the one singleton here that is tested before use, so this screen also
    // starts where there is none.
    if (LetterBox* bars = LetterBox::Instance()) bars->EnableBannerBG(true);
}

void MainIconUI::SetMainIcon(MainViewType viewType, bool isRefresh) {
    // Only the view is compared, not the mission state. After a mission starts or ends in the same
    // view, the buttons change only if isRefresh is true.
    if (viewType == _currentType && !isRefresh) return;
    _currentType = viewType;
    const bool inMission = GlobalValueUtility::IsMissionState();
    const bool inEditor = viewType == MainViewType::Character;
    const bool inRoom = viewType == MainViewType::Decoration || viewType == MainViewType::Decoration_ThumbnailUI;

    // In the room outside a mission these six show together. On a stage they are all hidden, even
    // though the view is still a room view.
    CommonUtility::SetActive({_optionBtnGroup, _decorationSaveBtnGroup, _initDecorationBtnGroup, _captureBtnGroup,
                              _quillbyGroup, _missionBtnGroup},
                             inRoom && !inMission);
    CommonUtility::SetActive({_characterSaveBtnGroup, _characterGenderChangeBtnGroup}, inEditor);
    CommonUtility::SetActive({_characterBackBtnGroup, _characterInitBtnGroup}, false);
    _characterSaveADIcon->SetActive(CharacterSaveQuestion::HasManyCharacters());
    // The button needs the outfit data as well as the editor, since RandomEquipCharacter does
    // nothing without it.
    _randomEquipCharacterBtnGroup->SetActive(inEditor && !inMission &&
                                             ScriptableObjectUtility::RandomPartsScriptableObject());
    _achieveLeaderBoardShowBtnGroup->SetActive((inRoom || inEditor) && !inMission);
    // Each change or refresh of the view folds the two games service buttons away, so they never
    // stay open without the button that toggles them.
    ShowGamesServiceButtons(false);
    _appRecommendGroup->SetActive(!inMission);
    // The stage's own bar gives way to the editor. For example, Character during a mission hides
    // the bar and shows the save and gender buttons, while Decoration shows the bar and none of
    // the room's six groups.
    if (inMission) _missionDecorationUI->SetTopUIEnable(!inEditor);
}

void MainIconUI::RefreshUI() {
    SetDefaultIconEnable(true);
    // Without the true, SetMainIcon would return at once, because the view it is given is the
    // current one.
    SetMainIcon(_currentType, true);
}

void MainIconUI::SetDefaultIconEnable(bool enable) { _defaultIconGroup->SetActive(enable); }

void MainIconUI::SetEnableTopIcon(bool enable) {
    _topBtnGroup->SetActive(enable);
    _bgBackButtonObject->SetActive(enable);
}

void MainIconUI::EnableUI(bool enable) {
    Object().SetActive(enable);
    SetEnableTopIcon(enable);
    // On a stage its bar stands in for the menu, and would lie under the buttons of whoever asks for the room.
    if (GlobalValueUtility::IsMissionState()) _missionDecorationUI->SetTopUIEnable(enable);
}

void MainIconUI::ChangeIconPosition() {
    // Only the top edge moves to 0. The x offset is read back and passed in again, so the right
    // edge stays where it was.
    _mainIconRecttransform->SetOffsetMax({_mainIconRecttransform->OffsetMax().x, 0});
}

void MainIconUI::OnClickOptionBtn() {
    _optionPop->OpenePop();
    FirebaseEventLog(FirebaseEvent::main_btn_setting);
}

void MainIconUI::OnClickDecorationSaveBtn() {
    FirebaseEventLog(FirebaseEvent::main_btn_save);
    BottomIconScrollController::Instance()->DisAppearAction();
    ThumbnailUI::Instance()->SetThumbnailUI(ThumbnailType::DecorationSave, false);
}

void MainIconUI::OnClickInitDecorationBtn() {
    // The room is cleared inside the callback, so asking alone changes nothing. Each answer logs
    // its own event.
    const auto confirm = [] {
        Room::Clear();
        FirebaseEventLog(FirebaseEvent::main_pop_reset_deco_o);
    };
    Notice::Ask(this, "DECORATION_ALL_DELETE", confirm, [] { FirebaseEventLog(FirebaseEvent::main_pop_reset_deco_x); });
}

void MainIconUI::OnClickCaptureBtn() {
    FirebaseEventLog(FirebaseEvent::main_cap_btn);
    ThumbnailUI::Instance()->DisAppearAction();
    _screenShotUI->AppearAction();
}

void MainIconUI::OnClickMissionBtn() {
    // Closing comes before opening, or the mission popup could be closed along with the others.
    SceneBase::Current()->AllClosePopUp();
    _missionMainPop->OpenPop();
    FirebaseEventLog(FirebaseEvent::main_btn_mission);
}

void MainIconUI::OnClickQuillbyBtn() {
    FirebaseEventLog(FirebaseEvent::main_btn_quillby);
    Device::Instance().OpenAddress(Config::Instance().Text("maker.url"));
}

void MainIconUI::OnEnable() {
    const int count = static_cast<int>(AppRecommendUtility::GetAppRecommendIndexList().size());
    // The frame stays hidden until SetAppRecomment finds an app, so an empty list shows no blank
    // icon and starts no task.
    _appRecommendBg->SetActive(false);
    if (count > 0) _appRotation = StartTask(RotateApps(count));
}

void MainIconUI::SetAppRecomment(int index) {
    const AppRecommendCSVData* app = AppRecommendUtility::GetAppRecommendInfo(index);
    // An index without an app leaves the previous icon and its click target as they were.
    if (!app) return;
    // Remembered together with the sprite, so that a click opens the address of the app whose icon
    // was set last.
    _appRecommendIndex = app->Index;
    _appIconImage->SetSprite(AppRecommendUtility::GetAppRecommendThumbnail(index));
    // In the middle of a fade the icon is left clear, or it would flash for a frame.
    if (!appRecommentTween) _appIconImage->SetColor(Color::White());
    _appRecommendBg->SetActive(true);
}

void MainIconUI::OnClickAppRecommend() {
    if (const auto* app = AppRecommendUtility::GetAppRecommendInfo(_appRecommendIndex))
        Device::Instance().OpenAddress(app->AppUrl());
}

Task MainIconUI::RotateApps(int count) {
    // The index counts from 1 and wraps after count: with 3 apps, 1 % 3 + 1 is 2, 2 % 3 + 1 is 3,
    // and 3 % 3 + 1 is 1 again.
    for (int index = 1;; index = index % count + 1) {
        SetAppRecomment(index);
        // A single app has nothing to take turns with, so the task ends and its icon stays up
        // without fading.
        if (count == 1) co_return;
        co_await WaitSecond::Get(AppShowSeconds);
        appRecommentTween.Cancel();
        // The fade starts from full alpha and goes to 0 and back. The wait below is as long as the
        // way out, so the next sprite is set while the icon is about clear. The tween is kept in a
        // member because SetAppRecomment checks it before touching the colour.
        appRecommentTween = Tweens::Alpha(_appIconImage->Object(), 0, AppFadeSeconds).From(1).PingPong(1);
        co_await NextFrame();
        co_await WaitSecond::Get(AppFadeSeconds);
    }
}

void MainIconUI::OnClickTopBtn() {
    ThumbnailUI::Instance()->SetPrevThumbnailUI();
    SetDefaultIconEnable(true);
    _decorationScaleRotateUI->Hide();
    SetEnableTopIcon(false);
}

void MainIconUI::OnClickcAchieveLeaderBoardShow() { ShowGamesServiceButtons(!_isActiveAchieveLeaderBoardBtns); }

void MainIconUI::OnClicAchieve() {
    // The button can be clicked only while the pair is open, so this toggle closes the pair before
    // the service's own screen comes up.
    OnClickcAchieveLeaderBoardShow();
    SocialToolUtility::ShowAchievementUI();
}

void MainIconUI::OnClcickLeaderBoard() {
    OnClickcAchieveLeaderBoardShow();
    SocialToolUtility::ShowLeaderboardUI();
}

// The flag and both buttons change only here. The toggle relies on the flag matching what is on
// screen.
void MainIconUI::ShowGamesServiceButtons(bool show) {
    _isActiveAchieveLeaderBoardBtns = show;
    _achieveBtnGroup->SetActive(show);
    _leaderBoardBtnGroup->SetActive(show);
}

void MainIconUI::OnClickCharacterSaveBtn() {
    // The tutorial hears of the click and of the confirmation as two steps. The callback asks
    // again whether the tutorial is on, because its state may have changed by the time the
    // question is answered.
    if (IsInTutorial()) PlayDataManager::Instance().Tutorial().SaveCharacter();
    const auto confirmed = [] {
        if (IsInTutorial()) PlayDataManager::Instance().Tutorial().Confirm();
    };
    CharacterSaveQuestion::Ask(this, confirmed, LeaveEditor);
}

void MainIconUI::OnClickCharacterBackBtn() { Notice::Ask(this, "CHARACTER_EDIT_CANCEL", LeaveEditor); }

void MainIconUI::OnClickCharacterInitBtn() {
    const auto confirm = [] {
        Editor().InitParts();
        // The list is refreshed after the parts are reset, so its marks are drawn from the new
        // state.
        MarkWhatIsWorn();
    };
    Notice::Ask(this, "PARTS_CLEAR", confirm);
}

void MainIconUI::OnClickChangeGenderBtn() { Editor().ChangeGender(); }

void MainIconUI::RandomEquipCharacter() {
    const auto outfits = ScriptableObjectUtility::RandomPartsScriptableObject();
    // Tested before InitParts, so that missing outfit data leaves the character dressed as it was.
    if (!outfits) return;
    // The reset comes first, so the outfit goes onto a cleared character and does not mix with
    // what was worn before. If there is no outfit for the gender, the character stays reset, and
    // the list is still refreshed.
    Editor().InitParts();
    const Gender gender = Editor().GetCurrentGender();
    if (const auto outfit = outfits->GetRandomPartsInfo(gender)) {
        Editor().EquipPartsList(outfit->PartsList());
        Editor().ChangeMotion(outfit->MotionIndex());
    }
    MarkWhatIsWorn();
    FirebaseEventLog(gender == Gender::Male ? FirebaseEvent::character_random_male
                                            : FirebaseEvent::character_btn_random_female);
}

}  // namespace Vorn
