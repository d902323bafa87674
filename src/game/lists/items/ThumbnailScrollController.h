#pragma once

#include <vector>

#include "framework/behaviour/SceneSingleton.h"
#include "game/lists/GridController.h"
#include "game/lists/items/ThumbnailScrollInfo.h"

namespace Vorn {

/// The grid of small cells: parts, motions, stickers, speech bubbles and 3D items.
class ThumbnailScrollController final
    : public SceneSingleton<ThumbnailScrollController, GridController<ThumbnailScrollInfo>> {
public:
    static void Describe(Type<ThumbnailScrollController>& type);

    Gender CurrentGefnder() const { return _gender; }
    Parts CurrentParts() const { return _parts; }

    /// Shows the list from its top.
    void LoadData(ThumbnailType type, Gender gender, Parts parts, bool isMission);
    void TableSettingAndUpdate(ThumbnailType type, const std::vector<int>& indexes);

private:
    void OnInstanceCreated() override { DisAppearAction(); }
    float CellHeightAtIndex(int row) const override;

    // Where the grid lies under the editor's tabs, and under the category bar. Both are anchored as it is.
    Ref<RectTransform> _partsControllerRectTransform;
    Ref<RectTransform> _defaultControllerRectTransform;
    float _bgHeight = 100;

    ThumbnailType _type{};
    Gender _gender{};
    Parts _parts{};
};

}  // namespace Vorn
