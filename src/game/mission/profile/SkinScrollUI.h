#pragma once

#include "game/lists/GridSlot.h"

namespace Vorn {

class Button;
class Image;
class Text;
struct SkinCSVData;

/// A skin to choose, or one that is locked and says what earns it.
class SkinScrollUI final : public GridSlot {
public:
    static void Describe(Type<SkinScrollUI>& type);

    static bool IsOpenCondition(const SkinCSVData& skin);

    void SetSkinUI(int skinIndex);
    void SetUnlockConditionText(const SkinCSVData& skin);
    /// Shows the mark when that is its skin.
    void SelectContent(int skinIndex) { SetSelectUI(skinIndex == _currentSkinIndex); }
    void SetSelectUI(bool isSelect) { _selectedImage->SetActive(isSelect); }

    void OnClickSkinBtn();

private:
    Ref<Button> _skinSelectButton;
    Ref<Image> _thumbnialImage;
    Ref<SceneObject> _selectedImage;
    Ref<SceneObject> _lockUIGroup;
    Ref<Text> _openConditionText;

    int _currentSkinIndex = 0;
};

}  // namespace Vorn
