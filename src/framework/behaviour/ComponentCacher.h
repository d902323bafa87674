#pragma once

#include "framework/behaviour/ComponentCache.h"

/// A component cache for every object that is asked about, kept until ClearGlobalCache.
namespace Vorn::ComponentCacher {

ComponentCache& CacheOf(const SceneObject& object);
void ClearGlobalCache();

template <class T>
T* GetComponent(const SceneObject& object) {
    return CacheOf(object).Find<T>(object);
}

template <class T>
T* GetComponentGlobalCache(const SceneObject& object) {
    return GetComponent<T>(object);
}

template <class T>
T* GetComponentGlobalCache(const Component& component) {
    return GetComponent<T>(component.Object());
}

}  // namespace Vorn::ComponentCacher
