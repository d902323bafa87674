#pragma once

#include <optional>

#include "engine/assets/Assets.h"
#include "game/lists/GridSlot.h"
#include "game/lists/items/ThumbnailScrollInfo.h"

namespace Vorn {

class Button;
class Image;
class Sprite;

/// One cell of the item grids: an item's picture and badges. What a tap starts does not depend on the cell afterwards,
/// which may by then show another item or be gone.
class ThumbnailScrollUI final : public GridSlot {
public:
    static void Describe(Type<ThumbnailScrollUI>& type);

    const std::optional<ThumbnailScrollInfo>& CurrentInfo() const { return _currentInfo; }
    /// Without an item the cell hides.
    void SetThumbnailItem(std::optional<ThumbnailScrollInfo> info);
    void RefreshCharacterItem() { SetThumbnailItem(_currentInfo); }
    /// Shows or hides the mark of what the doll is wearing.
    void SelectItem(bool isSelect);
    /// Applies the item, locked or not.
    void SelectItem();

    void OnClickItem();
    void OnClickAddCustomBGBtn();
    void OnClickDeleteCustomBGBtn();

private:
    void ShowPicture(const ThumbnailScrollInfo& info);
    void ShowBadges(const ThumbnailScrollInfo& info);

    Ref<Button> _thumbnailBtn;
    Ref<Image> _thumbnailImage;
    Ref<RectTransform> _thumbnailRect;
    float _baseWidth = 220;  // The picture's longer side, on the reference screen.
    Ref<Image> _bg;
    Asset<Sprite> _defaultBGSprite;
    Asset<Sprite> _packageBGSprite;
    Asset<Sprite> _missionPickBGSprite;
    Ref<SceneObject> _adItemImage;  // Locked and new.
    Ref<SceneObject> _ticketImage;  // Locked and not new.
    Ref<SceneObject> _newImage;
    Ref<SceneObject> _missionPickImage;
    Ref<SceneObject> _missionDisableGroup;
    // These four are optional.
    Ref<SceneObject> _selectImage;
    Ref<SceneObject> _takeOffImage;
    Ref<SceneObject> _customBGAddButton;
    Ref<SceneObject> _customBGDeleteButton;

    std::optional<ThumbnailScrollInfo> _currentInfo;
};

}  // namespace Vorn
