/*
 * Takes a component through its life and reports a std::exception from a handler to the log, so
 * that one failing component does not stop the others. Changes of state set a flag and then call
 * Refresh, which works out whether the component should run and calls OnEnable or OnDisable only
 * when that differs from before. Destroy ends it, takes it off its object and hands its memory to
 * the World.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TaskRunner.h"
#include "engine/scene/World.h"

namespace Vorn {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::_enabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // There is no object before AddComponent has attached this; until then only the flag is kept.
    if (_object) Refresh();
}

TaskHandle Component::StartTask(Task task) {
    if (!_object->IsActive() || _ending) {
        Log::Error("{} on {} cannot start a task: the object is inactive", _info->Name(), _object->Path());
        return {};
    }
    _hasTasks = true;
    return World::Instance()._tasks->Start(std::move(task), this);
}

void Component::StopAllTasks() {
    if (std::exchange(_hasTasks, false)) World::Instance()._tasks->StopAll(*this);
}

void Component::Destroy() {
    if (_ending) return;
    End();
    // A handler in End may have destroyed the whole object, which has then untracked this already.
    if (!IsAlive()) return;
    Untrack();
    if (_object->_rectangle == this) {
        _object->_rectangle = nullptr;
        _object->MarkMoved();
    }
    const auto owner = std::ranges::find(_object->_components, this, &std::unique_ptr<Component>::get);
    // The World takes ownership before the entry is erased. Erasing first would delete this while
    // its own handler may still be on the stack.
    World::Instance().Bury(std::move(*owner));
    _object->_components.erase(owner);
    _object->MarkReshaped();
}

void Component::Run(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        Log::Error("{} on {}: {}", _info->Name(), _object->Path(), error.what());
    }
}

void Component::Create() {
    if (_created || _ending) return;
    // Set before the handler, so that an activation from within OnCreate does not create it twice.
    _created = true;
    Run(&Component::OnCreate);
}

void Component::Refresh() {
    if (!_object->IsActive() || _ending) StopAllTasks();
    const bool running = _created && _enabled && _object->IsActive() && !_ending;
    if (running == _running) return;
    // Stored before the handler runs: if OnEnable calls SetEnabled(false), the nested Refresh sees
    // a running component and calls OnDisable.
    _running = running;
    if (running) {
        World::Instance().List(*this);
    } else if (World* world = Runtime::Find<World>()) {
        world->_stopped = true;  // Even one that is shutting down, which no longer steps.
    }
    Run(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End() {
    if (std::exchange(_ending, true)) return;
    // With _ending set this can only stop it, so OnDisable comes before OnDestroy.
    Refresh();
    if (_created) Run(&Component::OnDestroy);
}

SceneObject* ObjectOf(Tracked* target) {
    const auto* component = dynamic_cast<Component*>(target);
    return component ? &component->Object() : dynamic_cast<SceneObject*>(target);
}

}  // namespace Vorn
