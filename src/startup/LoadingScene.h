#pragma once

#include "startup/StartScene.h"

namespace Vorn {

/// Stands between two scenes while the scene controller's next one loads.
class LoadingScene final : public StartScene {
public:
    static void Describe(Type<LoadingScene>& type);
    LoadingScene() : StartScene(SceneType::Loading) {}

private:
    void OnCreate() override;
    void OnStart() override;
    static Task LoadNextScene();

    Ref<Image> _bgImage;
    std::vector<Asset<Sprite>> _bgSpriteList;
    std::vector<Ref<SceneObject>> _characterObjectList;  // Hidden at the start.
    Ref<Image> _loadingImage;
    std::vector<Asset<Sprite>> _loadingSprite;
    float _loadingAniValue = 0.1F;  // Seconds for each frame.
};

}  // namespace Vorn
