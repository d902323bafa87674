#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/describe/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"

namespace Vorn {

/// A piece of behaviour on a scene object, which owns it. Its constructor must not touch the scene: the described
/// fields are filled after it and before OnCreate. An exception that leaves a step is logged as an error.
class Component : public Tracked {
public:
    /// Every component has the field `enabled` and the method `SetEnabled`; no Describe needs to name this base.
    static void Describe(Type<Component>& type);

    SceneObject& Object() const { return *_object; }
    const TypeInfo& Info() const { return *_info; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable: enabled, on an object that is active with all its ancestors.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// Runs the task up to its first wait. It ends when this component is destroyed or its object becomes inactive;
    /// disabling the component does not end it. Starting one on an inactive object is an error.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Takes this off its object; see SceneObject::Destroy.
    void Destroy();

protected:
    /// Once, when its object is first active. Of the components that become active together all are created, parents
    /// first, before any is enabled, even where one of them hides its object.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first OnUpdate and before it is first drawn.
    virtual void OnStart() {}
    /// What a class leaves alone costs nothing: the World stops calling a component's step once it has reached these,
    /// so an override must not call them.
    virtual void OnFixedUpdate() { _idleSteps |= FixedStep; }
    virtual void OnUpdate() { _idleSteps |= UpdateStep; }
    virtual void OnLateUpdate() { _idleSteps |= LateStep; }
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class TaskRunner;

    enum Step : std::uint8_t { FixedStep = 1, UpdateStep = 2, LateStep = 4 };

    void Run(void (Component::*step)());
    void Create();
    void Refresh();
    void End();

    SceneObject* _object = nullptr;
    const TypeInfo* _info = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _ending = false;
    bool _listed = false;         // In the World's list of components to step.
    std::uint8_t _idleSteps = 0;  // Those that its class does not override.
    bool _hasTasks = false;
};

/// The object, or the component's object; null for anything else.
SceneObject* ObjectOf(Tracked* target);

}  // namespace Vorn
