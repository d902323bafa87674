/*
 * Drives the frame: Step advances the time, starts new components, runs the fixed, normal and late
 * steps with tasks in between, draws, and then turns to scene loads and clearing up. A component
 * that stops stays in _stepped, and a buried object stays in _buried, until the end of the frame,
 * so the loops are not disturbed while they run. Scene loads queue in _loads and are taken one at
 * a time, and a new scene is built before the old one is destroyed.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/FrameJournal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/TaskRunner.h"
#include "engine/scene/data/SceneBuilder.h"

namespace Vorn {
namespace {

constexpr float ReadyProgress = 0.9F;

Asset<Prefab> RequireScene(const std::string& name) { return Assets::Instance().Require<Prefab>("Scenes/" + name); }

/// Whether `work` ran to its end; what it throws is logged.
template <class Work>
bool Attempt(Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

// The search goes depth first, so an object's descendants come before its next sibling. An
// inactive object is passed over with all that is below it.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (object->Name() == name) return object;
        if (SceneObject* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete
// TaskRunner, which the header only declares.
World::World() : _tasks(std::make_unique<TaskRunner>()) {}
World::~World() { Shutdown(); }

void World::Step(float realSeconds, const Action& draw) {
    Time::Advance(realSeconds);
    {
        const FrameJournal::Note note("update");
        Attempt([this] { FrameStarting(); });
        StartNewcomers();

        // What is left over carries into the next frame. If FixedDelta were 0.02, a frame of 0.05
        // would run two steps and keep 0.01.
        for (_fixedTime += Time::Delta(); _fixedTime >= Time::FixedDelta; _fixedTime -= Time::FixedDelta) {
            RunStep(&Component::OnFixedUpdate, Component::FixedStep);
            _tasks->Run(TaskRunner::Step::Fixed);
        }
        RunStep(&Component::OnUpdate, Component::UpdateStep);
        Attempt([this] { Updated(); });
        _tasks->Run(TaskRunner::Step::Frame);
        // Components enabled by the updates or tasks get their OnStart here, since RunStep passes
        // over those that have not started.
        StartNewcomers();
        RunStep(&Component::OnLateUpdate, Component::LateStep);
        StartNewcomers();
    }
    if (draw) {
        const FrameJournal::Note note("draw");
        draw();
    }
    {
        const FrameJournal::Note note("end the frame");
        _tasks->Run(TaskRunner::Step::EndOfFrame);
        AdvanceLoads();
    }

    // Going through every component would cost more than all the steps that they skip.
    if (std::exchange(_stopped, false)) {
        std::erase_if(_stepped, [](const Stepped& stepped) {
            Component* component = stepped.component.Get();
            // Clearing the flag on those that leave the list lets List enter them again later.
            if (component) component->_listed = component->_running;
            return !component || !component->_running;
        });
    }
    // The list is emptied before its contents are freed, so a destructor that buries something
    // else adds to the new list and not to the one being cleared.
    std::exchange(_buried, {}).clear();
}

void World::List(Component& component) {
    if (!component._started) _newcomers.emplace_back(&component);
    // A component that is disabled and enabled again within a frame is still listed and gets no
    // second entry. It may stand twice in _newcomers, where _started keeps OnStart from running
    // again.
    if (!std::exchange(component._listed, true)) _stepped.push_back({&component, component._idleSteps});
}

void World::StartNewcomers() {
    // OnStart may enable further components; they join the end of this list and start in the same
    // pass, which an index survives and an iterator might not.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            component->Run(&Component::OnStart);
        }
    }
    _newcomers.clear();
}

void World::RunStep(void (Component::*step)(), Component::Step which) {
    // A step may enable components, which join the list as it is gone through.
    for (std::size_t i = 0; i < _stepped.size(); ++i) {
        if (_stepped[i].idle & which) continue;
        Component* component = _stepped[i].component.Get();
        if (!component || !component->_running || !component->_started) continue;
        component->Run(step);
        // The step may have changed _idleSteps, and a step marked idle there is skipped from the
        // next frame on.
        _stepped[i].idle = component->_idleSteps;
    }
}

void World::Bury(std::unique_ptr<Tracked> dead) { _buried.push_back(std::move(dead)); }

void World::LoadScene(std::string name, LoadSceneMode mode) {
    _loads.push_back(
        std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name), .mode = mode, .progress = ReadyProgress}));
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    if (!Attempt([&name] { RequireScene(name); })) return nullptr;
    return _loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name), .mode = mode}));
}

void World::AdvanceLoads() {
    if (_loads.empty()) return;
    // Only the front load moves on, so one that is not allowed to activate holds back those behind
    // it.
    const auto load = _loads.front();
    if (load->progress < ReadyProgress) {
        // From 0 this gives 0.45 and then 0.9, so an asynchronous load can come in at the third
        // call at the earliest. LoadScene starts its load at 0.9 and comes in at the first, if
        // none is ahead of it.
        load->progress = std::min(load->progress + ReadyProgress / 2, ReadyProgress);
    } else if (load->allowActivation) {
        // The load leaves the queue whether or not the scene can be built, and isDone is set in
        // both cases: it says that the load is over, not that it succeeded.
        _loads.erase(_loads.begin());
        Attempt([&] { LoadSceneNow(load->name, load->mode); });
        load->progress = 1;
        load->isDone = true;
    }
}

void World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    const bool replaces = mode == LoadSceneMode::Single;
    std::vector<SceneObject*> leaving;
    std::vector<SceneObject*> staying;
    for (SceneObject* root : _roots) (replaces && !root->_persistent ? leaving : staying).push_back(root);

    // Building comes before anything is destroyed, so an exception here leaves the objects, the
    // scene list and the active name untouched.
    const auto arriving = SceneBuilder(staying).BuildScene(*RequireScene(name));
    if (replaces) {
        SceneObject::DestroyAll(leaving);
        for (const std::string& unloaded : std::exchange(_loadedScenes, {})) SceneUnloaded(unloaded);
        _activeScene = name;
    }
    _loadedScenes.push_back(name);
    SceneObject::Wake(arriving);
    if (replaces) ActiveSceneChanged(name);
    SceneLoaded(name);
}

SceneObject* World::Find(std::string_view name) const { return FindActive(_roots, name); }

TaskHandle World::StartTask(Task task) { return _tasks->Start(std::move(task), nullptr); }

void World::Shutdown() {
    // The scene goes first, as in any scene change, so its handlers still find the persistent objects.
    std::vector<SceneObject*> scene = _roots;
    std::erase_if(scene, [](const SceneObject* root) { return root->_persistent; });
    SceneObject::DestroyAll(scene);
    while (!_roots.empty()) SceneObject::DestroyAll(std::vector(_roots));
    // This also ends the tasks without a host, which the destruction of components does not reach
    // through StopAll(host).
    _tasks->StopAll();
    std::exchange(_buried, {}).clear();
}

}  // namespace Vorn
