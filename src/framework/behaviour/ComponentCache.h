#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Vorn {

/// The components of one object that were asked for before.
class ComponentCache {
public:
    /// The first remembered T that still lives, else the object's, which is then remembered; null when it has none.
    template <class T>
    T* Find(const SceneObject& object) {
        for (const Ref<Component>& component : _found) {
            if (T* match = dynamic_cast<T*>(component.Get())) return match;
        }
        T* found = object.GetComponent<T>();
        if (found) _found.emplace_back(dynamic_cast<Component*>(found));
        return found;
    }

private:
    std::vector<Ref<Component>> _found;
};

}  // namespace Vorn
