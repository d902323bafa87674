#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"
#include "engine/core/describe/Enum.h"
#include "engine/scene/Component.h"

namespace Vorn {

class TaskRunner;

enum class LoadSceneMode { Single, Additive };
VORN_ENUM(LoadSceneMode, Single, Additive)

/// A scene on its way in. Progress stops at 0.9 until it may become active.
struct SceneLoad {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// Every scene object, and the frame that steps them.
class World {
public:
    static World& Instance() { return Runtime::Get<World>(); }
    World();
    ~World();

    /// One frame: FrameStarting, first frames, fixed steps, updates, Updated, tasks, late updates, `draw`,
    /// end-of-frame tasks, scene changes, and the freeing of what was destroyed.
    void Step(float realSeconds, const Action& draw = {});

    /// Loads the resource "Scenes/<name>" at the end of this frame. A broken scene is logged as an error and leaves
    /// the present one as it is.
    void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// The same over a few frames; null, with an error, when there is no such scene.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads between frames, as the first scene is. Throws DataError.
    void LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Already the new name while the new scene's components are created.
    const std::string& ActiveSceneName() const { return _activeScene; }

    /// The top-level objects, the persistent ones included.
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    /// The first active object of that name at any depth, or null.
    SceneObject* Find(std::string_view name) const;
    /// Every T, active or not. It walks the whole world.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (const SceneObject* root : _roots) {
            for (T* component : root->GetComponentsInChildren<T>()) found.push_back(component);
        }
        return found;
    }

    /// Starts a task that no scene change ends.
    TaskHandle StartTask(Task task);

    /// Asks whoever runs the frames to stop after this one.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    /// Destroys every object and task.
    void Shutdown();

    Signal<> FrameStarting;  ///< For input and whatever else is polled.
    Signal<> Updated;        ///< For tweens.
    Signal<const std::string&> SceneUnloaded;
    Signal<const std::string&> ActiveSceneChanged;
    Signal<const std::string&> SceneLoaded;

private:
    friend class Component;
    friend class SceneObject;

    void List(Component& component);
    void StartNewcomers();
    void RunStep(void (Component::*step)(), Component::Step which);
    void AdvanceLoads();
    void Bury(std::unique_ptr<Tracked> dead);

    std::unique_ptr<TaskRunner> _tasks;
    std::vector<SceneObject*> _roots;
    /// A component to step, with the steps that its class leaves alone, kept here so that skipping them touches
    /// nothing else.
    struct Stepped {
        Ref<Component> component;
        std::uint8_t idle;
    };
    std::vector<Stepped> _stepped;  // In the order they were enabled.
    bool _stopped = false;          // Since the list was last cleared of those that no longer run.
    std::vector<Ref<Component>> _newcomers;
    std::vector<std::unique_ptr<Tracked>> _buried;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<std::string> _loadedScenes;
    std::string _activeScene;
    double _fixedTime = 0;
    bool _quitting = false;
};

}  // namespace Vorn
