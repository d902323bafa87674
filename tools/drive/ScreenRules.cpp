#include "drive/ScreenRules.h"

#include <algorithm>

#include "data/GlobalValueUtility.h"
#include "engine/ui/input/Input.h"
#include "framework/scenes/SceneBase.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/ThumbnailUI.h"
#include "game/menu/MainIconUI.h"
#include "game/room/DecorationUIGroup.h"

namespace Vorn::ScreenRules {
namespace {

std::string FindInMainScene(const SceneBase& scene) {
    const MainViewType view = MainIconUI::Instance()->CurrentType();
    if (view == MainViewType::None) return {};  // The first characters are still being made.

    const std::vector<std::string> popups = scene.PopUpNames();
    const auto isOpen = [&popups](const char* name) { return std::ranges::count(popups, name) > 0; };
    const bool editing = DecorationCharacterController::Instance()->IsShown();
    const bool staging = isOpen("MissionDecorationUI");
    const ThumbnailType list = ThumbnailUI::Instance()->CurrentThumbnailType();

    if (editing != (list == ThumbnailType::Parts)) return "the editor and its list are not shown together";
    if (editing != (view == MainViewType::Character)) return "the editor and its buttons are not shown together";
    const bool covered = editing || isOpen("MissionMainPop");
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
    return {};
}

}  // namespace

std::string FindBreach() {
    if (Input::Instance().IsBlocked()) return {};
    const auto* field = dynamic_cast<const Component*>(Input::Instance().GetTextReceiver());
    if (field && !field->IsActiveAndEnabled()) return "a hidden field has the keyboard";
    return SceneBase::Current() && MainIconUI::Instance() ? FindInMainScene(*SceneBase::Current()) : "";
}

}  // namespace Vorn::ScreenRules
