#pragma once

#include "game/lists/items/ThumbnailScrollInfo.h"

/// What follows from a tap on an item. The item goes by value and the questions belong to the list panel, because the
/// cell that was tapped may be re-bound or destroyed before they are answered.
namespace Vorn::ItemChoice {

/// Takes the item off if the doll has it on. Otherwise applies it, after whatever question or video it needs.
void Choose(ThumbnailScrollInfo item);
/// Puts it on the doll or into the room.
void Apply(ThumbnailScrollInfo item);

}  // namespace Vorn::ItemChoice
