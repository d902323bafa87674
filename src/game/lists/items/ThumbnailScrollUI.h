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

    // An item that has no row is of no kind, is not new and has no picture.
    static Asset<Sprite> GetThumbnailSprite(ThumbnailType type, int index);
    static bool IsPackageItem(ThumbnailType type, int index);
    static bool IsADPackageItem(ThumbnailType type, int index);
    static bool IsRewardItem(ThumbnailType type, int index);
    static bool IsADItem(ThumbnailType type, int index);
    static bool IsNewItem(ThumbnailType type, int index);
    /// The player has unlocked it with a video.
    static bool IsADPurchaseItem(ThumbnailType type, int index);
    static bool NeedsVideo(ThumbnailType type, int index) {
        return IsADItem(type, index) && !IsADPurchaseItem(type, index);
    }
    /// It came as a reward or in a package within the last day.
    static bool IsAcquireOneDayItem(ThumbnailType type, int index);
    // Every item and thumbnail is built into the game.
    static bool IsDefaultResource(ThumbnailType /*type*/, int /*index*/) { return true; }
    static bool IsValidThumbnailBundle(ThumbnailType /*type*/, int /*index*/) { return true; }

    /// Records that a video has unlocked it. Should the save fail, she is told, and keeps the item for this run.
    static void PurchaseAddItemProcess(ThumbnailScrollInfo info);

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
