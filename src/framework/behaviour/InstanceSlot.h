#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

namespace Vorn {

/// Where the Runtime keeps the one component of type T. The singleton bases stand on it.
template <class T>
class InstanceSlot {
public:
    /// Null before there is one, and once it is destroyed.
    static T* Get() {
        const InstanceSlot* slot = Runtime::Find<InstanceSlot>();
        return slot ? static_cast<T*>(slot->_instance.Get()) : nullptr;
    }
    static void Set(Component& instance) { Runtime::Get<InstanceSlot>()._instance = &instance; }

    /// The keep-one rule: the first candidate becomes the instance and persistent; a later one's object is destroyed.
    static bool KeepOne(Component& candidate) {
        if (Get() && Get() != &candidate) {
            candidate.Object().Destroy();
            return false;
        }
        Set(candidate);
        candidate.Object().MakePersistent();
        return true;
    }

    /// The instance, made on a new object of that name when there is none.
    static T& GetOrCreate(const char* objectName) {
        T* instance = Get();
        return instance ? *instance : SceneObject::Create(objectName).AddComponent<T>();
    }

private:
    Ref<Component> _instance;
};

}  // namespace Vorn
