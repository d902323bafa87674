/*
 * Registers the startup components in one call; a new component of these scenes must join this
 * list before scene data can use it.
 */
#include "startup/StartUpTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "startup/CharacterChangeUI.h"
#include "startup/LoadingScene.h"
#include "startup/LogoScene.h"
#include "startup/ProgressUI.h"
#include "startup/PushAgreePop.h"
#include "startup/TitleScene.h"

namespace Vorn {

void RegisterStartUpTypes() {
    ComponentTypes::Instance().Add<CharacterChangeUI, LoadingScene, LogoScene, ProgressUI, PushAgreePop, TitleScene>();
}

}  // namespace Vorn
