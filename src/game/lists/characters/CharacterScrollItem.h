/*
 * Connects the generic grid row to character cards, giving each slot its entry.
 */
#pragma once

#include "game/lists/GridRow.h"
#include "game/lists/characters/CharacterItemUI.h"

namespace Vorn {

/// A row of the character list.
class CharacterScrollItem final : public GridRow<CharacterScrollInfo, CharacterItemUI> {
public:
    static void Describe(Type<CharacterScrollItem>& type) {
        type.Field("_characterItemUIList", &CharacterScrollItem::_slots);
    }

private:
    // The entry becomes a filled optional, so binding through here never hides a card.
    void Bind(CharacterItemUI& slot, const CharacterScrollInfo& info) override { slot.SetCharacterItem(info); }
};

}  // namespace Vorn
