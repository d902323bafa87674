#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/World.h"
#include "framework/scenes/ISceneController.h"
#include "framework/scenes/SceneBase.h"
#include "framework/scenes/SceneType.h"
#include "framework/util/RefList.h"

namespace Vorn {

/// Switches scenes, remembers which came before, and passes the world's scene events to the listener of each name.
/// There is one: GameManager::SceneCtr().
class SceneControllManager final : public Tracked {
public:
    SceneControllManager();

    /// None, or an empty name, for what is not a scene.
    static SceneType GetSceneType(std::string_view name);
    static std::string GetSceneName(SceneType sceneType);

    /// The scene being shown, or being loaded from the moment its load starts.
    SceneType CurrentScene() const { return _currentSceneType; }
    SceneType PrevScene() const { return _prevSceneType; }
    /// The last previous scene that was not the loading scene.
    SceneType PrevGeneralScene() const { return _prevGeneralSceneType; }
    void SetPrecvSceneType(SceneType sceneType);
    /// Where the loading scene goes.
    SceneType NextSceneType() const { return _nextSceneType; }
    void SetNextSceneType(SceneType sceneType) { _nextSceneType = sceneType; }
    /// The current scene is a known one, and not the loading scene.
    bool IsGeneralScene() const;

    /// With `async` the scene being left is told the progress every 0.1 s. Loading None does nothing.
    void LoadScene(SceneType sceneType, bool async = false, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async = false,
                          LoadSceneMode mode = LoadSceneMode::Single);

    /// The first living scene component that is a T, or null. GetScene() is the current scene.
    template <class T = SceneBase>
    T* GetScene() const {
        for (const Ref<SceneBase>& scene : _currentSceneList.Living()) {
            if (T* match = dynamic_cast<T*>(scene.Get())) return match;
        }
        return nullptr;
    }
    /// Throws std::out_of_range.
    template <class T>
    T* GetScene(int idx) const {
        return dynamic_cast<T*>(_currentSceneList.Living().at(idx).Get());
    }
    void AddScene(SceneBase* scene) { _currentSceneList.Append(scene); }
    void RemoveScene(SceneBase* scene) { _currentSceneList.Remove(scene); }

    void UseScene(SceneType sceneType) { ++_sceneUseCount[sceneType]; }
    int GetSceneUseCount(SceneType sceneType) const;

    /// For each interface that the controller implements: the first listener of a name stays, and a removal takes
    /// whichever listener the name has.
    void AddController(const std::string& sceneName, ISceneControllerBase* controller);
    void RemoveController(const std::string& sceneName, ISceneControllerBase* controller);
    void AddLoad(const std::string& sceneName, ISceneControllerLoaded* listener);
    void AddDestroy(const std::string& sceneName, ISceneControllerDestroy* listener);
    void AddProgress(const std::string& sceneName, ISceneControllerProgress* listener);
    void AddDone(const std::string& sceneName, ISceneControllerDone* listener);
    void RemoveLoad(const std::string& sceneName) { _loadList.erase(sceneName); }
    void RemoveDestroy(const std::string& sceneName) { _destroyList.erase(sceneName); }
    void RemoveProgress(const std::string& sceneName) { _progressList.erase(sceneName); }
    void RemoveDone(const std::string& sceneName) { _doneList.erase(sceneName); }

    /// These call the name's listener, if it has one.
    void LoadExcute(const std::string& sceneName);
    void DestroyExcute(const std::string& sceneName);
    void ProgressExcute(const std::string& sceneName, float progress);
    void DoneExcute(const std::string& sceneName);
    bool GetLoadedDone(const std::string& sceneName) const;

private:
    Task LoadAsync(SceneType sceneType, LoadSceneMode mode);
    void OnActiveSceneChanged(const std::string& sceneName);

    std::map<std::string, Ref<ISceneControllerLoaded>> _loadList;
    std::map<std::string, Ref<ISceneControllerDestroy>> _destroyList;
    std::map<std::string, Ref<ISceneControllerProgress>> _progressList;
    std::map<std::string, Ref<ISceneControllerDone>> _doneList;
    RefList<SceneBase> _currentSceneList;
    std::map<SceneType, int> _sceneUseCount;
    SceneType _currentSceneType = SceneType::None;
    SceneType _prevSceneType = SceneType::None;
    SceneType _prevGeneralSceneType = SceneType::None;
    SceneType _nextSceneType = SceneType::None;
};

}  // namespace Vorn
