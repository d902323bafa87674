#pragma once

#include "engine/assets/Assets.h"
#include "framework/behaviour/SceneSingleton.h"
#include "framework/popups/PopUp.h"

namespace Vorn {

class BGColorScrollController;
class Button;
class CustomBGMoveAndScaleController;
class Sprite;

/// The editor in which the player lays a photo on a painted backdrop and keeps the result as a room background.
class CustomBGController final : public SceneSingleton<CustomBGController, PopUp> {
public:
    static void Describe(Type<CustomBGController>& type);

    /// The index is the one that the new background will get.
    void OpenController(int custimBGIndex, Asset<Sprite> customBG);
    void CloseController();
    /// The back key does not close it.
    void ClosePopUp(bool) override {}

    void OnClickSaveCustomBGBtn();
    void OnClickBackBtn();
    void OnClickPaintBtn();
    /// There is nothing to paint while the photo covers the whole backdrop.
    void ChangePaintButtonState(bool isCovered);

private:
    void OnInstanceCreated() override;
    void OnUpdate() override;
    void Show(bool show);

    Ref<SceneObject> _captureCustomBGGroup;
    Ref<CustomBGMoveAndScaleController> _customBGController;
    Ref<Image> _defaultBG;
    Ref<BGColorScrollController> _bgColorScrollController;
    Ref<Button> _colorChangeButton;
    Ref<Image> _colorChangeButtonIcon;
    Asset<Sprite> _iconEnableSprite;
    Asset<Sprite> _iconDisableSprite;

    int _customBGIndex = 0;
    bool _prevPaintButtonState = false;
};

}  // namespace Vorn
