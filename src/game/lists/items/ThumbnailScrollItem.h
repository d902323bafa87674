/*
 * Binds one grid row to its cells: the slots are described as _thumbnailItemUIList, and an entry
 * given to Bind goes on to its slot's SetThumbnailItem.
 */
#pragma once

#include "game/lists/GridRow.h"
#include "game/lists/items/ThumbnailScrollUI.h"

namespace Vorn {

/// A row of either item grid.
class ThumbnailScrollItem final : public GridRow<ThumbnailScrollInfo, ThumbnailScrollUI> {
public:
    static void Describe(Type<ThumbnailScrollItem>& type) {
        type.Field("_thumbnailItemUIList", &ThumbnailScrollItem::_slots);
    }

private:
    void Bind(ThumbnailScrollUI& slot, const ThumbnailScrollInfo& info) override { slot.SetThumbnailItem(info); }
};

}  // namespace Vorn
