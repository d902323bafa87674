/*
 * Enters the component types of the room, with its handles, background photo, room list and
 * capture screen, into the shared ComponentTypes registry. It creates no component, and it has to
 * run before any of these types is looked up there.
 */
#include "game/room/RoomTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/capture/ScreenShotUI.h"
#include "game/lists/rooms/DecorationThumbnailScrollController.h"
#include "game/lists/rooms/DecorationThumbnailScrollItem.h"
#include "game/room/DecorationBGController.h"
#include "game/room/DecorationItemCreatePosition.h"
#include "game/room/DecorationItemManager.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/DecorationUIGroup.h"
#include "game/room/DecorationUIListController.h"
#include "game/room/handles/DecorationObjectDeleteUI.h"
#include "game/room/handles/DecorationObjectScaleRotateUI.h"
#include "game/room/handles/DragMoveDecorationObject.h"
#include "game/room/handles/DragRotateDecorationObject.h"
#include "game/room/handles/DragScaleDecorationObject.h"
#include "game/room/photo/BGColorScrollController.h"
#include "game/room/photo/BGColorScrollItem.h"
#include "game/room/photo/CustomBGController.h"
#include "game/room/photo/CustomBGMoveAndScaleController.h"

namespace Vorn {

void RegisterRoomTypes() {
    ComponentTypes& types = ComponentTypes::Instance();
    // Each type is named by hand as a template argument, so a new component has to be added to one
    // of these calls to be registered here.
    types.Add<DecorationBGController, DecorationItemCreatePosition, DecorationItemManager,
              DecorationObjectItemController, DecorationObjectListController, DecorationUIGroup,
              DecorationUIItemController, DecorationUIListController>();
    // The handles by which a placed thing is moved, turned, scaled and deleted.
    types.Add<DecorationObjectDeleteUI, DecorationObjectScaleRotateUI, DragMoveDecorationObject,
              DragRotateDecorationObject, DragScaleDecorationObject>();
    types.Add<BGColorScrollController, BGColorScrollItem, CustomBGController, CustomBGMoveAndScaleController>();
    types.Add<DecorationThumbnailItemUI, DecorationThumbnailScrollController, DecorationThumbnailScrollItem>();
    types.Add<ScreenShotUI>();
}

}  // namespace Vorn
