/*
 * Binds one row of the saved rooms to its slots, which are described as _itemUIList, by passing an
 * entry on to the slot's SetDecorationThumbnailItem.
 */
#pragma once

#include "game/lists/GridRow.h"
#include "game/lists/rooms/DecorationThumbnailItemUI.h"

namespace Vorn {

/// A row of the list of saved rooms.
class DecorationThumbnailScrollItem final : public GridRow<DecorationThumbnailScrollInfo, DecorationThumbnailItemUI> {
public:
    static void Describe(Type<DecorationThumbnailScrollItem>& type) {
        type.Field("_itemUIList", &DecorationThumbnailScrollItem::_slots);
    }

private:
    void Bind(DecorationThumbnailItemUI& slot, const DecorationThumbnailScrollInfo& info) override {
        slot.SetDecorationThumbnailItem(info);
    }
};

}  // namespace Vorn
