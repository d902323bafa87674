#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/ObjectPool.h"

namespace Vorn {

/// Makes `pool` one of copies of a template whose root carries a Controller, and fills it. Idle copies wait inactive
/// under `idleParent`. A copy is given its handle when it is taken, and hears OnReleased when it comes back.
template <class Controller>
void BuildPrefabPool(ObjectPool<Ref<Controller>>& pool, Asset<Prefab> prefab, Ref<SceneObject> idleParent,
                     int createCount, int expandCount,
                     void (Controller::*setHandle)(typename ObjectPool<Ref<Controller>>::Handle)) {
    pool.InitializeCreateCount = createCount;
    pool.ExpandCreateCount = expandCount;
    pool.OnObjectDestroy = [](const Ref<Controller>& copy) {
        if (copy) copy->Object().Destroy();
    };
    pool.OnTakeWrapper = [setHandle](auto handle) { ((*handle->Value()).*setHandle)(handle); };
    pool.OnRelease = [idleParent](const Ref<Controller>& copy) {
        if (!copy) return;
        copy->OnReleased();
        copy->Object().SetActive(false);
        copy->Object().SetParent(idleParent.Get());
    };
    pool.SetOnCreate([prefab, idleParent]() -> Ref<Controller> {
        SceneObject& object = prefab->Instantiate(idleParent.Get());
        object.SetActive(false);
        return &object.RequireComponent<Controller>();
    });
}

}  // namespace Vorn
