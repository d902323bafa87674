#pragma once

#include "data/authored/BGColorListScriptableObject.h"
#include "engine/assets/Assets.h"
#include "framework/behaviour/SceneSingleton.h"
#include "framework/ui/table/TableViewController.h"

namespace Vorn {

class Button;
class Image;

/// The palette that paints the backdrop around the photo of a custom background.
class BGColorScrollController final : public SceneSingleton<BGColorScrollController, TableViewController<Color>> {
public:
    static void Describe(Type<BGColorScrollController>& type);

    void ActiveController(bool isActive);
    /// Lists the authored colours, or else the scene's own, and selects the default one. An authored default that is
    /// not in its list gives way to the first colour.
    void LoadData();
    void SelectColor(Color color);
    Color SelectedColor() const;
    void OnClcickBGBtn() { ActiveController(false); }

private:
    void OnInstanceCreated() override { ActiveController(false); }
    float CellHeightAtIndex(int) const override { return _baseHeight; }

    Asset<BGColorListScriptableObject> _bgColorList;
    std::vector<Color> _defaultColorList;
    int _defaultColorIndex = 0;
    Ref<Button> _raycastBGButton;  // Lies behind the palette, and closes it.
    Ref<Image> _defaultBG;
    float _baseHeight = 100;
};

}  // namespace Vorn
