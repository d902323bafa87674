#pragma once

#include <vector>

#include "framework/behaviour/SceneSingleton.h"
#include "game/lists/GridController.h"
#include "game/lists/items/ThumbnailScrollInfo.h"

namespace Vorn {

/// The grid of large cells: backgrounds and ready-made rooms.
class ThumbnailBigScrollController final
    : public SceneSingleton<ThumbnailBigScrollController, GridController<ThumbnailScrollInfo>> {
public:
    ThumbnailBigScrollController() { _baseHeight = 280; }

    /// Shows the list from its top.
    void LoadData(ThumbnailType type, bool isMission);
    /// Appends a cell, unless the list has it.
    void AddthumbnailItem(int index, ThumbnailType type, ThumbnailScrollSpecialType specialType);
    bool IsContainThumbnailList(int index, ThumbnailType type, ThumbnailScrollSpecialType specialType) const;
    void TableSettingAndUpdate(ThumbnailType type, const std::vector<ThumbnailScrollInfo>& cells);

private:
    void OnInstanceCreated() override { DisAppearAction(); }

    std::vector<ThumbnailScrollInfo> _thumbnailItemList;
};

}  // namespace Vorn
