/*
 * Plays the opening logo as one coroutine. OnCreate hides the image, OnStart launches ShowLogo,
 * and that fades the scene in, runs the logo up and down, and then calls the loader. With the
 * default times the logo takes 1 + 1 + 1 = 3 seconds after the scene's fade.
 */
#include "startup/LogoScene.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/util/WaitSecond.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

void LogoScene::Describe(Type<LogoScene>& type) {
    type.Field("_tarnwicklogoImage", &LogoScene::_tarnwicklogoImage)
        .Field("_logoAlphaAniTime", &LogoScene::_logoAlphaAniTime)
        .Field("_logoDelayTime", &LogoScene::_logoDelayTime);
}

void LogoScene::OnCreate() {
    StartScene::OnCreate();
    Time::SetTargetFrameRate(40);
    _tarnwicklogoImage->SetEnabled(false);
    _tarnwicklogoImage->SetColor({1, 1, 1, 0});
}

void LogoScene::OnStart() {
    StartScene::OnStart();
    StartTask(ShowLogo());
}

Task LogoScene::ShowLogo() {
    co_await FadeIn();
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::logo_open);
    _tarnwicklogoImage->SetEnabled(true);
    co_await FadeLogoTo(1);
    co_await WaitSecond::Get(_logoDelayTime);
    co_await FadeLogoTo(0);
    // Comes last, so that the scene is not left before the logo has faded out.
    SceneLoader::Instance()->SceneLoad();
}

// The tween runs by itself; the wait of the same length lets the caller continue when it should
// have ended.
Wait LogoScene::FadeLogoTo(float alpha) {
    Tweens::Alpha(_tarnwicklogoImage->Object(), alpha, _logoAlphaAniTime);
    return WaitSecond::Get(_logoAlphaAniTime);
}

}  // namespace Vorn
