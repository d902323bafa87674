/*
 * Runs the start of the main scene as one long task that awaits its steps in a fixed order. Before
 * fading in, it makes the default characters and loads the category bar; after that it retakes old
 * pictures, applies the skin and brings the panels in. The tutorial, the login reward and the
 * day's offer follow, each finished before the next begins. The steps share their data through
 * OffLineDataManager, so the order of changes and saves matters. The login callback arrives apart
 * from this and only reloads the bar.
 */
#include "game/MainScene.h"

#include <algorithm>
#include <memory>

#include "data/GlobalValueUtility.h"
#include "data/OptionDataManager.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/LocalPushRewardUtility.h"
#include "data/tables/lookups/SkinUtility.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/input/Input.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/ui/animation/AppearDisappearMoveObject.h"
#include "framework/util/TimeUtility.h"
#include "framework/util/WaitSecond.h"
#include "game/LoginReward.h"
#include "game/avatar/AvatarManager.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/ThumbnailUI.h"
#include "game/menu/BottomIconScrollController.h"
#include "game/menu/LoadingUI.h"
#include "game/menu/MainIconUI.h"
#include "game/mission/profile/SkinConverter.h"
#include "game/popups/ADPackagePop.h"
#include "game/popups/PushRewardPop.h"
#include "game/room/DecorationItemManager.h"
#include "game/tutorial/TurtorialController.h"
#include "services/LocalNotificationUtility.h"
#include "services/analytics/FirebaseLogEvnet.h"
#include "startup/LoginManager.h"

namespace Vorn {

namespace {

constexpr int FrameRate = 40;

}  // namespace

void MainScene::Describe(Type<MainScene>& type) {
    type.Field("_appearDisappearObject", &MainScene::_appearDisappearObject)
        .Field("_baseRectTransform", &MainScene::_baseRectTransform)
        .Field("_skinConverter", &MainScene::_skinConverter)
        .Method("TestRe", &MainScene::TestRe);
}

void MainScene::OnCreate() {
    SceneBase::OnCreate();
    Time::SetTargetFrameRate(FrameRate);
}

void MainScene::OnStart() {
    SceneBase::OnStart();
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::main_first_open);
    // The task waits a frame before it does its work, so the callback is connected and both
    // managers are reset before it asks for a doll.
    StartTask(StartMainScene());
    LoginManager::Instance().LoginDoneCallback.Connect(this, &MainScene::LoginDoneCallback);
    AvatarManager::Instance()->Reset();
    DecorationItemManager::Instance()->Reset();
}

void MainScene::LoginDoneCallback() { BottomIconScrollController::Instance()->LoadData(); }

void MainScene::TestRe() {
    // FadeOut is told no destination, so the scene to load has to be set first.
    SceneLoader::Instance()->LoadsceneType = SceneType::Main;
    FadeInOut::Instance()->FadeOut();
}

float MainScene::GetMaxAppearTime() const {
    float longest = 0;
    for (const auto& panel : _appearDisappearObject) longest = std::max(longest, panel->DuRationTime());
    return longest;
}

void MainScene::SetNotifycation() {
    // Clears first in either case: reminders do not pile up, and switching them off leaves none
    // behind.
    LocalNotificationUtility::CancelAll();
    if (OptionDataManager::Instance().IsLocalPushState()) LocalNotificationUtility::SetNotification();
}

Task MainScene::StartMainScene() {
    OffLineDataManager& saves = OffLineDataManager::Instance();
    co_await NextFrame();
    co_await DefaultCharacterSetting();

    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::main_screen_visit);
    BottomIconScrollController::Instance()->LoadData();
    saves.MissionInfo().MissionEventInitializeCheck();
    saves.SaveMissionInfoData();
    MainIconUI::Instance()->SetMainIcon(MainViewType::Decoration, false);
    MainIconUI::Instance()->ChangeIconPosition();
    FadeInOut::Instance()->FadeIn();

    co_await CharacterMigration();
    // Has to follow CharacterMigration, which would otherwise retake the pictures at once and set
    // the flag back to true. Nothing is saved on this line; the save of the user info in
    // PushRewardProcess comes later.
    if (_lacksPictures) saves.UserInfo().SetMigrationComplete(false);  // So the next start takes them.
    // Starts counting only after the migration, and rounds down: a fade of 0.25 s waits 0.2 s.
    co_await WaitSecond::Get(FadeInOut::Instance()->FadeDurationTime());

    ApplySkin();
    for (const auto& panel : _appearDisappearObject) panel->AppearAction();
    // `Get(0)` would still cost a frame, so without panels both the wait and the block are left
    // out. The block ends with this scope, before the list opens.
    if (GetMaxAppearTime() > 0) {
        const InputBlock block;  // The list would open over whatever a button on its way in had opened.
        co_await WaitSecond::Get(GetMaxAppearTime());
    }
    ThumbnailUI::Instance()->ShowCharacters();

    // The end of the tutorial is read from the user info, frame by frame, which keeps the two
    // pop-ups below from opening over it.
    if (saves.UserInfo().NeedTurtorial()) TurtorialController::Instance()->OpenTutorial();
    while (saves.UserInfo().NeedTurtorial()) co_await NextFrame();
    co_await PushRewardProcess();
    co_await AdPackageProcess();
}

Task MainScene::DefaultCharacterSetting() {
    co_await NextFrame();
    OptionDataManager& options = OptionDataManager::Instance();
    if (options.DefaultCharacterCreate()) co_return;

    if (OffLineDataManager::Instance().CharacterInfo().CharacterList.empty()) {
        DecorationCharacterController& editor = *DecorationCharacterController::Instance();
        co_await editor.DefaultCharacterCapture(Gender::Female);
        co_await editor.DefaultCharacterCapture(Gender::Male);
        editor.SetEnable(false);
        _lacksPictures =
            !std::ranges::all_of(OffLineDataManager::Instance().CharacterInfo().CharacterList,
                                 [](const LocalCharacter& made) { return made.Thumbnail.Get() != nullptr; });
    }
    options.SetDefaultCharacterCreate(true);
}

Task MainScene::CharacterMigration() {
    OffLineDataManager& saves = OffLineDataManager::Instance();
    if (saves.UserInfo().MigrationComplete()) co_return;

    LoadingUI::Instance()->OpenLoading();
    DecorationCharacterController* editor = DecorationCharacterController::Instance();
    const std::vector<LocalCharacter> characters = saves.CharacterInfo().CharacterList;  // Each capture changes it.
    for (const LocalCharacter& character : characters) {
        // Shared with the callback, so that the flag lasts as long as either side needs it. In a
        // migration a failed save also calls back, and the loop moves on to the next character.
        const auto isDone = std::make_shared<bool>(false);
        const auto capture = [editor, isDone] {
            editor->CaptureCharacter(
                true, [isDone] { *isDone = true; }, true);
        };
        editor->SetCharacterDecoration(character.CharacterIndex, character.Gender, false, character.PartsList,
                                       character.MotionIndex, capture);
        while (!*isDone) co_await NextFrame();
    }
    // Set only after the last character, so a run cut short starts again from the first.
    saves.UserInfo().SetMigrationComplete(true);
    saves.SaveUserInfoData();
    LoadingUI::Instance()->CloseLoading();
}

void MainScene::ApplySkin() {
    if (!_skinConverter) return;
    OffLineDataManager& saves = OffLineDataManager::Instance();
    if (saves.UserInfo().SkinIndex == 0) {
        saves.UserInfo().SkinIndex = SkinUtility::GetDefaultSkinIndex();
        saves.SaveUserInfoData();
    }
    _skinConverter->SetSkin(saves.UserInfo().SkinIndex);
}

Task MainScene::PushRewardProcess() {
    OffLineDataManager& saves = OffLineDataManager::Instance();
    // Read once, so that the window is tested against the same moment that is stored as the last
    // login.
    const DateTime now = TimeUtility::GetCurrentTime();
    const LocalPushRewardCSVData* due =
        LoginReward::FindDue(LocalPushRewardUtility::GetLocalPushDataList(), saves.UserInfo().LastLoginTime(), now);
    const int rewardIndex = due ? due->Index : -1;

    if (due && due->RewardType != LocalPushRewardType::None) {
        // Unlocked and saved before the pop-up opens, so the item does not depend on the pop-up
        // being there.
        LoginReward::Grant(*due);
        if (PushRewardPop* popUp = PushRewardPop::Instance()) co_await popUp->CheckOpenPop(*due);
    }
    // Must come after FindDue, which measures the absence from the old value.
    saves.UserInfo().SetLastLoginTime(now);
    saves.SaveUserInfoData();
    GlobalValueUtility::SetPushRewardIndex(rewardIndex);
    SetNotifycation();
}

Task MainScene::AdPackageProcess() {
    if (ADPackagePop* offer = ADPackagePop::Instance()) co_await offer->CheckOpenPop();
}

}  // namespace Vorn
