#pragma once

#include "framework/behaviour/SceneSingleton.h"

namespace Vorn {

class Image;

/// Shows the room's background, from the catalogue or made of a photo, and remembers which it is.
class DecorationBGController final : public SceneSingleton<DecorationBGController> {
public:
    static void Describe(Type<DecorationBGController>& type);

    /// A decoration row, 0 for none; or with IsCustomBG a custom background.
    int BGItemIndex() const { return _itemIndex; }
    bool IsCustomBG() const { return _isCustomBG; }

    /// Back to the plain backdrop.
    void InitBG();
    /// A background that has no picture is remembered all the same, and what was shown stays.
    void SetBG(int itemIndex, bool isCustomBG);

private:
    enum class Shown { Backdrop, Catalogue, Mission, Custom };

    void OnInstanceCreated() override { InitBG(); }
    void Show(Shown shown);

    Ref<Image> _bgImage;
    Ref<Image> _customBgImage;
    Ref<Image> _defaultBGImage;
    Ref<SceneObject> _missionGroup;
    Ref<Image> _missionImage;

    int _itemIndex = 0;
    bool _isCustomBG = false;
};

}  // namespace Vorn
