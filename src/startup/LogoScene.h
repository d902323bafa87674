#pragma once

#include "startup/StartScene.h"

namespace Vorn {

/// The first scene: the maker's logo comes and goes, and the scene's loader moves on.
class LogoScene final : public StartScene {
public:
    static void Describe(Type<LogoScene>& type);
    LogoScene() : StartScene(SceneType::Logo) {}

private:
    void OnCreate() override;
    void OnStart() override;
    Task ShowLogo();
    Wait FadeLogoTo(float alpha);

    Ref<Image> _tarnwicklogoImage;
    float _logoAlphaAniTime = 1;
    float _logoDelayTime = 1;
};

}  // namespace Vorn
