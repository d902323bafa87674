/*
 * Bridges the change from one scene to the next. Creation dresses the screen, then the start sets
 * off the loading task and the flip-book animation side by side. Once the fade-in is over, the
 * task asks the scene controller to load the scene that it holds as next, so that type has to be
 * set by then.
 */
#include "startup/LoadingScene.h"

#include "engine/core/Time.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "framework/root/GameManager.h"
#include "framework/scenes/SceneControllManager.h"
#include "framework/util/CommonUtility.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

void LoadingScene::Describe(Type<LoadingScene>& type) {
    type.Field("_bgImage", &LoadingScene::_bgImage)
        .Field("_bgSpriteList", &LoadingScene::_bgSpriteList)
        .Field("_characterObjectList", &LoadingScene::_characterObjectList)
        .Field("_loadingImage", &LoadingScene::_loadingImage)
        .Field("_loadingSprite", &LoadingScene::_loadingSprite)
        .Field("_loadingAniValue", &LoadingScene::_loadingAniValue);
}

void LoadingScene::OnCreate() {
    StartScene::OnCreate();
    Time::SetTargetFrameRate(30);
    ShowAnyOf(*_bgImage, _bgSpriteList);
    CommonUtility::SetActive(_characterObjectList, false);
}

void LoadingScene::OnStart() {
    StartScene::OnStart();
    StartTask(LoadNextScene());
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::roading_open);
    Tweens::FlipBook(*_loadingImage, _loadingSprite, _loadingAniValue);
}

// Static, because it needs nothing from this scene: the target comes from the controller and is
// read only after the fade-in.
Task LoadingScene::LoadNextScene() {
    co_await NextFrame();
    co_await FadeIn();
    co_await NextFrame();
    SceneControllManager& scenes = GameManager::SceneCtr();
    scenes.LoadScene(scenes.NextSceneType(), true);
}

}  // namespace Vorn
