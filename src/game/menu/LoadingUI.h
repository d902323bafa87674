#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "framework/behaviour/SceneSingleton.h"

namespace Vorn {

class Image;
class Sprite;

/// Covers the main screen while the stored characters' pictures are taken again.
class LoadingUI final : public SceneSingleton<LoadingUI> {
public:
    static void Describe(Type<LoadingUI>& type);

    void OpenLoading();
    void CloseLoading();
    void OnClickOpenLoading() { OpenLoading(); }
    void SetRandomBg();
    /// Hides every one of the overlay's characters.
    void SetRandomCharacterImage();

private:
    Ref<SceneObject> _uiGroup;
    Ref<Image> _bgImage;
    std::vector<Asset<Sprite>> _bgSpriteList;
    std::vector<Ref<SceneObject>> _characterObjectList;
    Ref<Image> _loadingImage;
    std::vector<Asset<Sprite>> _loadingSprite;
    float _loadingAniValue = 0.1F;  // Seconds for each frame of the spinner.

    Tween _spinner;
};

}  // namespace Vorn
