#pragma once

#include "startup/StartScene.h"

namespace Vorn {

class AppearDisappearMoveObject;
class Text;

/// Gets the storage permission, runs the login sequence, and then offers the start button and a recommended app.
class TitleScene final : public StartScene {
public:
    static void Describe(Type<TitleScene>& type);
    TitleScene() : StartScene(SceneType::Title) {}

    void OnClickStart();
    void OnClickWeb();
    void OnClickRecommendApp();

private:
    void OnCreate() override;
    void OnStart() override;
    Task Run();
    void ShowRecommendedApp();

    std::vector<Ref<AppearDisappearMoveObject>> _appearDisappearObject;
    Ref<SceneObject> _startUIGroup;
    Ref<Image> _appIconImage;
    Ref<Text> _appText;
    float _appIconMinScale = 1;
    float _appIconMaxScale = 1;
    float _appIconScaleAnimationTime = 1;
    Ref<Image> _randomBGImage;
    std::vector<Asset<Sprite>> _randomBGSprite;
    int _appRecommendIndex = 0;
};

}  // namespace Vorn
