/*
 * Registers the component types of the mission page, the stages, the posts and the profile with
 * the shared ComponentTypes table. Each header is included because the types themselves are passed
 * as template arguments.
 */
#include "game/mission/MissionTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/mission/MissionBottomIconUI.h"
#include "game/mission/MissionCompletePop.h"
#include "game/mission/MissionDecorationUI.h"
#include "game/mission/MissionMainPop.h"
#include "game/mission/MissionTopUI.h"
#include "game/mission/posts/MissionDetailScrollContoller.h"
#include "game/mission/posts/MissionDetailScrollItem.h"
#include "game/mission/posts/MissionDetailUI.h"
#include "game/mission/posts/MissionScrollController.h"
#include "game/mission/posts/MissionScrollItem.h"
#include "game/mission/posts/MissionScrollUI.h"
#include "game/mission/profile/ProfileChangePop.h"
#include "game/mission/profile/ProfileUI.h"
#include "game/mission/profile/SkinConverter.h"
#include "game/mission/profile/SkinScrollController.h"
#include "game/mission/profile/SkinScrollItem.h"
#include "game/mission/profile/SkinScrollUI.h"

namespace Vorn {

void RegisterMissionTypes() {
    ComponentTypes& types = ComponentTypes::Instance();
    // One call for each family: the page and the stage screens, the grid of posts, the full-size
    // list, and the profile with its skins. A new component of this folder has to join one of
    // these lists before scene data can name it through this registration.
    types.Add<MissionMainPop, MissionTopUI, MissionBottomIconUI, MissionDecorationUI, MissionCompletePop>();
    types.Add<MissionScrollController, MissionScrollItem, MissionScrollUI>();
    types.Add<MissionDetailUI, MissionDetailScrollContoller, MissionDetailScrollItem>();
    types.Add<ProfileUI, ProfileChangePop, SkinConverter, SkinScrollController, SkinScrollItem, SkinScrollUI>();
}

}  // namespace Vorn
