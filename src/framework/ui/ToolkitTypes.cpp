/*
 * Enters the toolkit's component types in the shared ComponentTypes registry. The function returns
 * nothing and keeps nothing; its whole effect is on that registry. The calls are grouped like the
 * header directories: animation, message, overlay, random, screen, touch and widgets.
 */
#include "framework/ui/ToolkitTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/ui/animation/AnimatorSpeed.h"
#include "framework/ui/animation/AppearDisappearMoveObject.h"
#include "framework/ui/animation/GuideHand.h"
#include "framework/ui/animation/LevelupGaugeAnimation.h"
#include "framework/ui/animation/ObjectPositionTracker.h"
#include "framework/ui/animation/ParticleFollowRotate.h"
#include "framework/ui/animation/ShakeObject.h"
#include "framework/ui/animation/TextCountAnimation.h"
#include "framework/ui/message/MessageBox.h"
#include "framework/ui/overlay/BundleDownloadUI.h"
#include "framework/ui/overlay/CaptureAlphaAniUI.h"
#include "framework/ui/overlay/CommonUISystem.h"
#include "framework/ui/overlay/InstanceMessage.h"
#include "framework/ui/overlay/LetterBox.h"
#include "framework/ui/overlay/LoadingBlockUI.h"
#include "framework/ui/overlay/TossMessage.h"
#include "framework/ui/random/RandomAlpha.h"
#include "framework/ui/random/RandomAlphaObject.h"
#include "framework/ui/random/RandomColorObject.h"
#include "framework/ui/random/RandomMoveObject.h"
#include "framework/ui/random/RandomRotate.h"
#include "framework/ui/random/RandomScaleObject.h"
#include "framework/ui/screen/CameraManager.h"
#include "framework/ui/screen/CanvasCamera.h"
#include "framework/ui/screen/NotchOffsetPos.h"
#include "framework/ui/screen/SortingLayerController.h"
#include "framework/ui/screen/iOSSafeArea.h"
#include "framework/ui/touch/BoxCollider2D.h"
#include "framework/ui/touch/DragCheck.h"
#include "framework/ui/touch/DragThreshold.h"
#include "framework/ui/touch/RayCastFilter.h"
#include "framework/ui/widgets/CommonButton.h"
#include "framework/ui/widgets/CommonScrollRect.h"
#include "framework/ui/widgets/CommonScrollRectEx.h"
#include "framework/ui/widgets/CommonTabToggle.h"
#include "framework/ui/widgets/CommonText.h"
#include "framework/ui/widgets/CommonToggle.h"
#include "framework/ui/widgets/TextScrollAnimation.h"

namespace Vorn {

// Has to run before scene data that names one of these types is read. A new toolkit component
// needs both its include above and a place in the matching list here.
void RegisterToolkitTypes() {
    ComponentTypes& types = ComponentTypes::Instance();
    // Add takes a whole list of types as template arguments, so a type left out of its list causes
    // no compile error here; it is simply not registered by this function.
    types.Add<AnimatorSpeed, AppearDisappearMoveObject, GuideHand, LevelupGaugeAnimation, ObjectPositionTracker,
              ParticleFollowRotate, ShakeObject, TextCountAnimation>();
    types.Add<MessageBox>();
    types.Add<BundleDownloadUI, CaptureAlphaAniUI, CommonUISystem, InstanceMessage, LetterBox, LoadingBlockUI,
              TossMessage>();
    types.Add<RandomAlpha, RandomAlphaObject, RandomColorObject, RandomMoveObject, RandomRotate, RandomScaleObject>();
    types.Add<CameraManager, CanvasCamera, NotchOffsetPos, SortingLayerController, iOSSafeArea>();
    types.Add<BoxCollider2D, DragCheck, DragThreshold, RayCastFilter>();
    // These widgets live in the nested namespace UI, unlike the types above, hence the qualifier.
    types.Add<UI::CommonButton, UI::CommonScrollRect, UI::CommonScrollRectEx, UI::CommonTabToggle, UI::CommonText,
              UI::CommonToggle, UI::TextScrollAnimation>();
}

}  // namespace Vorn
