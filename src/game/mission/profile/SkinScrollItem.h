/*
 * Connects the grid to its slots: binding gives a slot its skin, and a selection is passed to all
 * slots in the row.
 */
#pragma once

#include "game/lists/GridRow.h"
#include "game/mission/profile/SkinScrollUI.h"

namespace Vorn {

/// A row of the grid of skins.
class SkinScrollItem final : public GridRow<int, SkinScrollUI> {
public:
    static void Describe(Type<SkinScrollItem>& type) { type.Field("_itemUIList", &SkinScrollItem::_slots); }

    void SelectItem(int skinIndex) {
        // Slots that do not match are called too, because that is what clears an old mark.
        for (const auto& slot : _slots) slot->SelectContent(skinIndex);
    }

private:
    void Bind(SkinScrollUI& slot, const int& skinIndex) override { slot.SetSkinUI(skinIndex); }
};

}  // namespace Vorn
