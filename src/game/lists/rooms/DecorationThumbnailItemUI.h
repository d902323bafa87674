#pragma once

#include "game/lists/GridSlot.h"
#include "game/lists/rooms/DecorationThumbnailScrollInfo.h"

namespace Vorn {

class Image;

/// One slot of the list of saved rooms: it saves the present room, or restores or deletes a saved one.
class DecorationThumbnailItemUI final : public GridSlot {
public:
    static void Describe(Type<DecorationThumbnailItemUI>& type);

    void SetDecorationThumbnailItem(const DecorationThumbnailScrollInfo& info);
    void RefreshCharacterItem() { SetDecorationThumbnailItem(_currentInfo); }

    /// Saves the room if there is space for it, after a video once the free saves are used.
    void OnClickSave();
    /// These two ask first.
    void OnClickThumbnailI();
    void OnClickDelete();

    static void SaveDecoration();
    static void LoadDecoration(int index);

private:
    Ref<SceneObject> _thumbnailGroup;
    Ref<SceneObject> _plusGroup;
    Ref<Image> _thumbnailImage;
    Ref<RectTransform> _thumbnailRect;
    Ref<SceneObject> _adIcon;
    float _baseWidth = 208;
    DecorationThumbnailScrollInfo _currentInfo;
};

}  // namespace Vorn
