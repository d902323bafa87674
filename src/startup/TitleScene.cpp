/*
 * Drives the title from its first frame to the start button. OnCreate picks a background and hides
 * what must not be used yet; OnStart launches Run, which goes through fade, permission, music and
 * login strictly in turn and then reveals the start group and a recommended app. The click
 * handlers are bound by name in Describe and share only the recommended app's index with the rest.
 */
#include "startup/TitleScene.h"

#include "data/tables/lookups/AppRecommendUtility.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/sound/RandomBGM.h"
#include "framework/ui/animation/AppearDisappearMoveObject.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "services/analytics/FirebaseLogEvnet.h"
#include "startup/LoginManager.h"
#include "startup/PermissionPrompt.h"

namespace Vorn {

using FirebaseLogEvnet::FirebaseEventLog;

void TitleScene::Describe(Type<TitleScene>& type) {
    type.Field("_appearDisappearObject", &TitleScene::_appearDisappearObject)
        .Field("_startUIGroup", &TitleScene::_startUIGroup)
        .Field("_appIconImage", &TitleScene::_appIconImage)
        .Field("_appText", &TitleScene::_appText)
        .Field("_appIconMinScale", &TitleScene::_appIconMinScale)
        .Field("_appIconMaxScale", &TitleScene::_appIconMaxScale)
        .Field("_appIconScaleAnimationTime", &TitleScene::_appIconScaleAnimationTime)
        .Field("_randomBGImage", &TitleScene::_randomBGImage)
        .Field("_randomBGSprite", &TitleScene::_randomBGSprite)
        .Method("OnClickStart", &TitleScene::OnClickStart)
        .Method("OnClickWeb", &TitleScene::OnClickWeb)
        .Method("OnClickRecommendApp", &TitleScene::OnClickRecommendApp);
}

void TitleScene::OnCreate() {
    StartScene::OnCreate();
    Time::SetTargetFrameRate(40);
    ShowAnyOf(*_randomBGImage, _randomBGSprite);
    // Stays hidden until Run has seen the login succeed, so the game cannot be started before its
    // data is there.
    _startUIGroup->SetActive(false);
    // Shown again only if ShowRecommendedApp finds an app to offer.
    _appIconImage->Object().SetActive(false);
}

void TitleScene::OnStart() {
    StartScene::OnStart();
    StartTask(Run());
}

Task TitleScene::Run() {
    co_await NextFrame();
    FirebaseEventLog(FirebaseEvent::title_open);
    co_await FadeIn();
    for (const auto& panel : _appearDisappearObject) panel->AppearAction();
    // Nothing below runs without the permission, so neither music nor login begins while the
    // player is still being asked.
    co_await PermissionPrompt::AskUntilGranted();

    if (RandomBGM* music = RandomBGM::Instance()) music->PlayRandomBGM();
    // Only starts the sequence; the loop below looks once a frame whether it has succeeded, and
    // goes on waiting as long as it has not.
    LoginManager::Instance().StartLogin(0);
    while (!LoginManager::Instance().IsLoginProcessSuccess()) co_await NextFrame();
    _startUIGroup->SetActive(true);
    ShowRecommendedApp();
}

void TitleScene::ShowRecommendedApp() {
    const AppRecommendCSVData* app = AppRecommendUtility::GetRandomAppRecommendInfo();
    if (!app) return;
    // Kept for OnClickRecommendApp, so that the click opens the app whose icon is shown and not
    // another random one.
    _appRecommendIndex = app->Index;
    _appIconImage->SetSprite(AppRecommendUtility::GetAppRecommendThumbnail(app->Index));
    _appIconImage->Object().SetActive(true);
    _appText->SetText(LanguageUtility::GetDescriptionFormat("APP_DOWNLOAD", app->AppName()));
    // The icon swells and shrinks between the two scales. Both default to 1, which leaves it still
    // until scene data sets them apart.
    Tweens::Scale(_appIconImage->Object(), Vec3(_appIconMaxScale), _appIconScaleAnimationTime)
        .From(Vec3(_appIconMinScale))
        .PingPong();
}

void TitleScene::OnClickStart() {
    FirebaseEventLog(FirebaseEvent::game_start_btn);
    FadeInOut::Instance()->FadeOut();
}

void TitleScene::OnClickWeb() { Device::Instance().OpenAddress(Config::Instance().Text("website.url")); }

void TitleScene::OnClickRecommendApp() {
    const AppRecommendCSVData* app = AppRecommendUtility::GetAppRecommendInfo(_appRecommendIndex);
    // An index without a row in the table opens nothing and reports no click.
    if (!app) return;
    FirebaseEventLog(FirebaseEvent::app_recommend_btn);
    Device::Instance().OpenAddress(app->AppUrl());
}

}  // namespace Vorn
