/*
 * Adds the framework's component types, the tween ones among them, to the shared ComponentTypes
 * registry in a single call.
 */
#include "framework/FrameworkTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/events/PlayDataManager.h"
#include "framework/packets/PacketManager.h"
#include "framework/root/GameManager.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/sound/RandomBGM.h"
#include "framework/ui/tween/TweenAlpha.h"
#include "framework/ui/tween/TweenSession.h"
#include "framework/ui/tween/TweenSessionAction.h"
#include "framework/util/InitializeHostServices.h"

namespace Vorn {

void RegisterFrameworkTypes() {
    // A framework component that scene data should name has to join this list, with its header
    // included above.
    ComponentTypes::Instance()
        .Add<GameManager, SceneLoader, FadeInOut, PlayDataManager, PacketManager, RandomBGM, InitializeHostServices,
             _base_tween, TweenAlpha, TweenSession, TweenSessionAction>();
}

}  // namespace Vorn
