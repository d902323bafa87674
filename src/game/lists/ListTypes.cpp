/*
 * Registers the components of the main screen's menu, its tabs, its thumbnail lists and its
 * character list with ComponentTypes. The four calls merely group the types, and a component must
 * appear in one of them before scene data can name it. PartsTypeListScrollController is declared
 * through its item's header.
 */
#include "game/lists/ListTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/lists/PartsTypeListScrollItem.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/characters/CharacterScrollController.h"
#include "game/lists/characters/CharacterScrollItem.h"
#include "game/lists/items/ThumbnailBigScrollController.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "game/lists/items/ThumbnailScrollItem.h"
#include "game/menu/BottomIconScrollItem.h"
#include "game/menu/LoadingUI.h"
#include "game/menu/MainIconUI.h"

namespace Vorn {

void RegisterListTypes() {
    ComponentTypes& types = ComponentTypes::Instance();
    types.Add<BottomIconScrollController, BottomIconScrollItem, LoadingUI, MainIconUI>();
    types.Add<PartsTypeListScrollController, PartsTypeListScrollItem, ThumbnailUI>();
    types.Add<ThumbnailBigScrollController, ThumbnailScrollController, ThumbnailScrollItem, ThumbnailScrollUI>();
    types.Add<CharacterItemUI, CharacterScrollController, CharacterScrollItem>();
}

}  // namespace Vorn
