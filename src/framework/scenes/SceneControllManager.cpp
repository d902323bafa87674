/*
 * Records which scene is current and which came before, and forwards the world's events to
 * listeners stored by scene name. LoadScene first shifts the current type into the previous one
 * and then asks World for the load; the signals connected in the constructor lead back to
 * LoadExcute, DestroyExcute and OnActiveSceneChanged. An asynchronous load runs in LoadAsync,
 * which also feeds the progress listener of the scene being left. The four listener maps are
 * filled through Enter and read through ListenerOf, so they share one rule for null and repeated
 * entries.
 */
#include "framework/scenes/SceneControllManager.h"

#include "framework/root/GameLink.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/WaitSecond.h"

namespace Vorn {

namespace {

/// A load waits here until its scene may become active.
constexpr float ReadyProgress = 0.9F;

// Both ends are excluded: None and Max only bound the enum, so Logo up to Loading pass.
bool IsScene(SceneType type) { return type > SceneType::None && type < SceneType::Max; }

template <class Listener>
Listener* ListenerOf(const std::map<std::string, Ref<Listener>>& listeners, const std::string& sceneName) {
    // Uses find, as operator[] would insert an empty entry for every name that is merely asked
    // about.
    const auto entry = listeners.find(sceneName);
    return entry == listeners.end() ? nullptr : entry->second.Get();
}

template <class Listener>
void Enter(std::map<std::string, Ref<Listener>>& listeners, const std::string& sceneName, Listener* listener) {
    // An entry whose Ref gives null counts as free and is overwritten. A null listener is dropped
    // here, which lets AddController pass on failed casts unchecked.
    if (listener && !ListenerOf(listeners, sceneName)) listeners[sceneName] = listener;
}

}  // namespace

SceneControllManager::SceneControllManager() {
    World& world = World::Instance();
    world.SceneUnloaded.Connect(this, &SceneControllManager::DestroyExcute);
    world.SceneLoaded.Connect(this, &SceneControllManager::LoadExcute);
    world.ActiveSceneChanged.Connect(this, &SceneControllManager::OnActiveSceneChanged);
    // Seeds the state from the scene that is active already. If its name is unknown, the type
    // stays None and OnActiveSceneChanged fills it in later.
    _currentSceneType = GetSceneType(world.ActiveSceneName());
    SetPrecvSceneType(_currentSceneType);
}

SceneType SceneControllManager::GetSceneType(std::string_view name) {
    const auto type = ParseEnum<SceneType>(name);
    // The range check matters for names that do parse: "None" and "Max" are enumerators too, and
    // both end up as None.
    return type && IsScene(*type) ? *type : SceneType::None;
}

std::string SceneControllManager::GetSceneName(SceneType sceneType) {
    return std::string(IsScene(sceneType) ? EnumName(sceneType) : "");
}

void SceneControllManager::SetPrecvSceneType(SceneType sceneType) {
    _prevSceneType = sceneType;
    // On the way Title, Loading, Main the previous scene ends as Loading, while the previous
    // general scene is still Title.
    if (sceneType != SceneType::Loading) _prevGeneralSceneType = sceneType;
}

bool SceneControllManager::IsGeneralScene() const {
    return _currentSceneType != SceneType::None && _currentSceneType != SceneType::Loading;
}

void SceneControllManager::LoadScene(SceneType sceneType, bool async, LoadSceneMode mode) {
    if (sceneType == SceneType::None) return;
    // Must come before the load: LoadAsync reads _prevSceneType to find whom to tell, and
    // listeners called during the load already see the new current type.
    SetPrecvSceneType(std::exchange(_currentSceneType, sceneType));
    if (async) {
        CommonUtility::StartCoroutine(LoadAsync(sceneType, mode));
    } else {
        World::Instance().LoadScene(GetSceneName(sceneType), mode);
    }
}

void SceneControllManager::LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async,
                                            LoadSceneMode mode) {
    // Tested before the assignment, so that a call with None leaves the earlier target in place.
    if (nextSceneType == SceneType::None) return;
    _nextSceneType = nextSceneType;
    LoadScene(loadingSceneType, async, mode);
}

Task SceneControllManager::LoadAsync(SceneType sceneType, LoadSceneMode mode) {
    // Kept as a local copy, because another LoadScene may change _prevSceneType while this
    // coroutine waits.
    const std::string leaving = GetSceneName(_prevSceneType);
    const auto load = World::Instance().LoadSceneAsync(GetSceneName(sceneType), mode);
    if (!load) co_return;
    for (;;) {
        // Activation is held back until the threshold. A progress of 0.45 is reported as 0.45,
        // while 0.9 is reported as 1, since the rest of the load belongs to the activation.
        load->allowActivation = load->progress >= ReadyProgress;
        ProgressExcute(leaving, load->allowActivation ? 1 : load->progress);
        // Checked after the report, so even a load that is done at once tells the listener its
        // progress one time.
        if (load->isDone) co_return;
        co_await WaitSecond::Get(0.1F);
    }
}

void SceneControllManager::OnActiveSceneChanged(const std::string& sceneName) {
    // The root may be older than the first scene, which nobody loads through this.
    if (_currentSceneType == SceneType::None) {
        _currentSceneType = GetSceneType(sceneName);
        SetPrecvSceneType(_currentSceneType);
    }
    // Runs after the type is adopted, so a listener that asks for the current scene gets this one.
    DoneExcute(sceneName);
    if (GetSceneType(sceneName) != SceneType::Loading) GameLink::Instance().ReportScene(sceneName);
}

int SceneControllManager::GetSceneUseCount(SceneType sceneType) const {
    const auto count = _sceneUseCount.find(sceneType);
    return count == _sceneUseCount.end() ? 0 : count->second;
}

void SceneControllManager::AddController(const std::string& sceneName, ISceneControllerBase* controller) {
    // A controller is entered only in the maps whose interface it implements; the other casts give
    // null.
    AddLoad(sceneName, dynamic_cast<ISceneControllerLoaded*>(controller));
    AddDestroy(sceneName, dynamic_cast<ISceneControllerDestroy*>(controller));
    AddProgress(sceneName, dynamic_cast<ISceneControllerProgress*>(controller));
    AddDone(sceneName, dynamic_cast<ISceneControllerDone*>(controller));
}

void SceneControllManager::RemoveController(const std::string& sceneName, ISceneControllerBase* controller) {
    if (dynamic_cast<ISceneControllerLoaded*>(controller)) RemoveLoad(sceneName);
    if (dynamic_cast<ISceneControllerDestroy*>(controller)) RemoveDestroy(sceneName);
    if (dynamic_cast<ISceneControllerProgress*>(controller)) RemoveProgress(sceneName);
    if (dynamic_cast<ISceneControllerDone*>(controller)) RemoveDone(sceneName);
}

void SceneControllManager::AddLoad(const std::string& sceneName, ISceneControllerLoaded* listener) {
    Enter(_loadList, sceneName, listener);
}

void SceneControllManager::AddDestroy(const std::string& sceneName, ISceneControllerDestroy* listener) {
    Enter(_destroyList, sceneName, listener);
}

void SceneControllManager::AddProgress(const std::string& sceneName, ISceneControllerProgress* listener) {
    Enter(_progressList, sceneName, listener);
}

void SceneControllManager::AddDone(const std::string& sceneName, ISceneControllerDone* listener) {
    Enter(_doneList, sceneName, listener);
}

void SceneControllManager::LoadExcute(const std::string& sceneName) {
    if (auto* listener = ListenerOf(_loadList, sceneName)) listener->SceneLoaded();
}

void SceneControllManager::DestroyExcute(const std::string& sceneName) {
    if (auto* listener = ListenerOf(_destroyList, sceneName)) listener->SceneDestroy();
}

void SceneControllManager::ProgressExcute(const std::string& sceneName, float progress) {
    if (auto* listener = ListenerOf(_progressList, sceneName)) listener->NextSceneProgress(progress);
}

void SceneControllManager::DoneExcute(const std::string& sceneName) {
    if (auto* listener = ListenerOf(_doneList, sceneName)) listener->SceneDone();
}

bool SceneControllManager::GetLoadedDone(const std::string& sceneName) const {
    const auto* listener = ListenerOf(_loadList, sceneName);
    return listener && listener->LoadedDone();
}

}  // namespace Vorn
