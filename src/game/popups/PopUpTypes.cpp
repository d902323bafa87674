/*
 * Adds six component types to the shared ComponentTypes registry in one call; the includes supply
 * the complete class definitions for it.
 */
#include "game/popups/PopUpTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/popups/ADPackagePop.h"
#include "game/popups/AppRecommendPop.h"
#include "game/popups/OptionPop.h"
#include "game/popups/OptionPopLanguageUI.h"
#include "game/popups/PushRewardPop.h"
#include "game/popups/ReviewPop.h"

namespace Vorn {

void RegisterPopUpTypes() {
    ComponentTypes::Instance()
        .Add<ADPackagePop, AppRecommendPop, OptionPop, OptionPopLanguageUI, PushRewardPop, ReviewPop>();
}

}  // namespace Vorn
