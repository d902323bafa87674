/*
 * Checks that what the screen shows agrees with the state behind it, and names the first rule
 * broken. FindBreach gives up while input is blocked, checks the keyboard's field, and goes on to
 * FindInMainScene if the main icons exist. That one compares the view, list, popups and stage, and
 * leaves to FindStalePopUp whether the popups' windows match their state.
 */
#include "drive/ScreenRules.h"

#include <algorithm>

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/scene/World.h"
#include "engine/scene/data/Members.h"
#include "engine/ui/input/Input.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/scenes/SceneBase.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/ThumbnailUI.h"
#include "game/menu/MainIconUI.h"
#include "game/room/DecorationUIGroup.h"
#include "game/room/handles/DecorationObjectDeleteUI.h"

namespace Vorn::ScreenRules {
namespace {

// The popups of one scene, kept until the current scene is another.
struct KnownPopUps {
    Ref<SceneBase> scene;
    std::vector<Ref<PopUp>> popUps;
};

std::string FindStalePopUp() {
    // Looking for them walks the whole world, so it is done once.
    auto& known = Runtime::Get<KnownPopUps>();
    if (known.scene.Get() != SceneBase::Current()) {
        known.scene = SceneBase::Current();
        const auto found = World::Instance().FindComponents<PopUp>();
        known.popUps.assign(found.begin(), found.end());
    }
    for (const Ref<PopUp>& popUp : known.popUps) {
        if (!popUp) continue;
        const auto window = FromValue<Ref<SceneObject>>(Members::FindField(*popUp, "_uiGroup").Get());
        // With a window, open and active must agree. Without one, a closed popup always passes, as
        // both sides are false, and an open one passes if its own object is active.
        if (popUp->IsOpen() == (window ? window->IsActive() : popUp->IsOpen() && popUp->Object().IsActive())) continue;
        return popUp->Object().Path() + (popUp->IsOpen() ? " is open but hidden" : " is closed but shown");
    }
    return {};
}

std::string FindInMainScene(const SceneBase& scene) {
    const MainViewType view = MainIconUI::Instance()->CurrentType();
    const bool isSettingUp = view == MainViewType::None || FadeInOut::Instance()->IsFade() ||
                             !OffLineDataManager::Instance().UserInfo().MigrationComplete();
    // While the view is unset, a fade runs or the migration is incomplete, the parts may disagree,
    // so no rule is applied.
    if (isSettingUp) return {};

    const std::vector<std::string> popups = scene.PopUpNames();
    const auto isOpen = [&popups](const char* name) { return std::ranges::count(popups, name) > 0; };
    const bool editing = DecorationCharacterController::Instance()->IsShown();
    const bool staging = isOpen("MissionDecorationUI");
    const ThumbnailType list = ThumbnailUI::Instance()->CurrentThumbnailType();

    if (editing != (list == ThumbnailType::Parts)) return "the editor and its list are not shown together";
    if (editing != (view == MainViewType::Character)) return "the editor and its buttons are not shown together";
    const bool covered = editing || isOpen("MissionMainPop");
    // The room must be active exactly when nothing covers it, so equal values are the breach.
    if (covered == DecorationUIGroup::Instance()->Object().IsActive()) return "the room is wrongly shown or hidden";
    if (staging != GlobalValueUtility::IsMissionState()) return "the stage and its rules are not in force together";
    if (staging && isOpen("MissionMainPop")) return "the page lies over a stage";
    if (!staging && isOpen("MissionCompletePop")) return "a result is open without its stage";
    for (const char* screen : {"MissionDetailUI", "ProfileChangePop"}) {
        if (isOpen(screen) && !isOpen("MissionMainPop")) return screen + std::string(" is open without the page");
    }
    for (const char* screen : {"ScreenShotUI", "CustomBGController", "MissionMainPop"}) {
        if (isOpen(screen) && editing) return screen + std::string(" lies over the editor");
    }
    // A stage is itself one popup, so 1 while staging, or else 0, means that nothing else is open.
    if (popups.size() == (staging ? 1 : 0) && !World::Instance().Find("OpenList")) return "no button opens the list";
    if (DecorationObjectDeleteUI::Instance()->Object().IsActive()) return "the bin shows while nothing is dragged";
    return FindStalePopUp();
}

}  // namespace

std::string FindBreach() {
    if (Input::Instance().IsBlocked()) return {};
    // Null when there is no receiver or it is not a Component; the rule is then skipped.
    const auto* field = dynamic_cast<const Component*>(Input::Instance().GetTextReceiver());
    if (field && !field->IsActiveAndEnabled()) return "a hidden field has the keyboard";
    // FindInMainScene uses MainIconUI without a check, so it must exist here. In other scenes just
    // the keyboard rule applies.
    return SceneBase::Current() && MainIconUI::Instance() ? FindInMainScene(*SceneBase::Current()) : "";
}

}  // namespace Vorn::ScreenRules
