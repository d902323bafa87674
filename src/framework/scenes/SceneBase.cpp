/*
 * Ties a scene's main component to the scene controller and looks after what is open in that
 * scene. Creation registers it and destruction takes it off again, along with the canvas data and
 * message boxes. Popups, panels and sorting orders are held through references that can outlive
 * their objects, so the lists are read through their living entries. The back key is checked each
 * update and goes to the newest popup before the scene itself.
 */
#include "framework/scenes/SceneBase.h"

#include "engine/core/TypeName.h"
#include "engine/ui/input/Input.h"
#include "framework/packets/PacketManager.h"
#include "framework/root/GameLink.h"
#include "framework/root/GameManager.h"
#include "framework/scenes/SceneControllManager.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "framework/ui/overlay/LoadingBlockUtility.h"
#include "framework/ui/screen/CameraManager.h"
#include "framework/ui/screen/CanvaseDataUtility.h"
#include "framework/util/ConstantUtility.h"

namespace Vorn {

SceneBase::SceneBase(SceneType sceneType)
    : _sceneType(sceneType), _sceneName(SceneControllManager::GetSceneName(sceneType)) {}

// It uses Find, so asking for the scene never creates the root or the controller.
SceneBase* SceneBase::Current() {
    const auto* controller = Runtime::Find<SceneControllManager>();
    return controller ? controller->GetScene() : nullptr;
}

void SceneBase::OnCreate() {
    SceneControllManager& controller = GameManager::SceneCtr();
    controller.UseScene(_sceneType);
    controller.AddController(_sceneName, this);
    controller.AddScene(this);
}

// PacketCallback is virtual, so the connected member pointer reaches a derived scene's override.
void SceneBase::OnStart() { PacketManager::Instance().OnPacketResult.Connect(this, &SceneBase::PacketCallback); }

void SceneBase::OnUpdate() {
    if (Input::Instance().BackPressed()) CheckEscape();
}

void SceneBase::OnDestroy() {
    CanvaseDataUtility::ClearCanvasData();
    MessageBoxUtility::MessageBoxClear();
    GameManager::SceneCtr().RemoveController(_sceneName, this);
    GameManager::SceneCtr().RemoveScene(this);
}

void SceneBase::AddPopUp(IPopUpBase* popUp) { _popUpList.Prepend(dynamic_cast<IPopUp*>(popUp)); }

void SceneBase::RemovePopUp(IPopUpBase* popUp) { _popUpList.Remove(dynamic_cast<IPopUp*>(popUp)); }

void SceneBase::AllClosePopUp() {
    for (const Ref<IPopUp>& popUp : _popUpList.Living()) {
        // Closing one popup may destroy another that is still to come, so each reference is tested
        // again.
        if (popUp) popUp->ClosePopUp(true);
    }
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetBlur(false);
}

std::vector<std::string> SceneBase::PopUpNames() const {
    std::vector<std::string> names;
    // typeid on the dereferenced popup gives its concrete class, not IPopUp.
    for (const Ref<IPopUp>& popUp : _popUpList.Living()) names.push_back(TypeName(typeid(*popUp)));
    return names;
}

void SceneBase::AddAppearDisappear(IAppearDisappearBase* object) {
    _appeardisappearList.Append(dynamic_cast<IAppearDisappearObject*>(object));
}

void SceneBase::RemoveAppearDisappear(IAppearDisappearBase* object) {
    _appeardisappearList.Remove(dynamic_cast<IAppearDisappearObject*>(object));
}

float SceneBase::GetMaxAppearDisappearDurationTime() const {
    float longest = 0;
    for (const auto& object : _appeardisappearList.Living()) longest = std::max(longest, object->DurationTime());
    return longest;
}

void SceneBase::AllDisappearAction() {
    // Set before the calls, so an object can already see it while leaving. Nothing in this class
    // resets it.
    _allDisappear = true;
    _appeardisappearList.ForEach([](IAppearDisappearObject& object) { object.DisAppear(false); });
}

// An entry is identified by object and layer together, so one object can be recorded on several
// layers.
void SceneBase::AddSortingLayerAndOrder(SceneObject& object, int sortingLayerID, int sortingOrder) {
    for (const SortingEntry& entry : _sortingLayerAndOrderInfo) {
        if (entry.object.Get() == &object && entry.layer == sortingLayerID) return;
    }
    _sortingLayerAndOrderInfo.push_back({&object, sortingLayerID, sortingOrder});
}

void SceneBase::RemoveSortingLayerAndOrder(SceneObject& object, int sortingLayerID) {
    std::erase_if(_sortingLayerAndOrderInfo, [&](const SortingEntry& entry) {
        // Entries whose object is gone are dropped here too, whatever their layer.
        return !entry.object || (entry.object.Get() == &object && entry.layer == sortingLayerID);
    });
}

int SceneBase::GetMaxSortingOrder(int sortingLayerID) const {
    // Starting at 0 means that an empty layer, or one with only negative orders, still gives
    // LayerOrderDistance.
    int highest = 0;
    for (const SortingEntry& entry : _sortingLayerAndOrderInfo) {
        if (entry.object && entry.layer == sortingLayerID) highest = std::max(highest, entry.order);
    }
    return highest + ConstantUtility::LayerOrderDistance;
}

void SceneBase::CheckEscape() {
    if (LoadingBlockUtility::IsLoading() || SceneLoader::IsSwitching()) return;

    const auto popUps = _popUpList.Living();
    if (popUps.empty()) {
        EscapeInput();
    } else {
        // One press closes one popup. The argument is false here, while AllClosePopUp passes true.
        popUps.front()->ClosePopUp(false);
    }
}

void SceneBase::EscapeInput() {
    const auto quit = [] {
        // The event is reported before quitting begins.
        GameLink::Instance().ReportEvent("app_end_pop_btn_confirm");
        World::Instance().Quit();
    };
    const auto stay = [] { GameLink::Instance().ReportEvent("app_end_pop_btn_cancel"); };
    GameLink::Instance().ReportEvent("app_end_pop");
    MessageBoxUtility::MessageBoxConfirmCancel(GameLink::Instance().GetDescription("OPTION_MSG_LOG_OUT"), quit, stay);
}

}  // namespace Vorn
