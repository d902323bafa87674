/*
 * Registers the game's component types with the engine: the lists, missions, pop-ups and rooms
 * bring their own, and some more are added here directly.
 */
#include "game/GameTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/MainScene.h"
#include "game/avatar/AvatarManager.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/avatar/DecorationCharacterRotateUI.h"
#include "game/capture/GalleryPickerController.h"
#include "game/lists/ListTypes.h"
#include "game/mission/MissionTypes.h"
#include "game/popups/PopUpTypes.h"
#include "game/room/RoomTypes.h"
#include "game/tutorial/TurtorialController.h"
#include "game/tutorial/TutorialUI.h"

namespace Vorn {

void RegisterGameTypes() {
    RegisterListTypes();
    RegisterMissionTypes();
    RegisterPopUpTypes();
    RegisterRoomTypes();
    // A component that scene data is to name has to be in this list or in one of the four above.
    ComponentTypes::Instance()
        .Add<MainScene, AvatarController, AvatarManager, DecorationCharacterController, DecorationCharacterRotateUI,
             GalleryPickerController, TurtorialController, TutorialUI>();
}

}  // namespace Vorn
