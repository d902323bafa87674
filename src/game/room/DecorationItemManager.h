#pragma once

#include "engine/scene/Prefab.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "game/room/DecorationObjectItemController.h"
#include "game/room/DecorationUIItemController.h"

namespace Vorn {

/// Keeps a pool of shells for pets and vehicles, and one for stickers and speech bubbles, from its first frame on.
class DecorationItemManager final : public DontDestroyOnLoadObject<DecorationItemManager> {
public:
    static void Describe(Type<DecorationItemManager>& type);

    /// An inactive, empty shell, `handle->Value()`.
    DecorationObjectItemController::Pool::Handle GetDecorationObjectItem() { return _decorationObjectPool.Take(); }
    DecorationUIItemController::Pool::Handle GetDecorationUIItem() { return _decorationUIPool.Take(); }
    /// Discards the idle shells that the pools can spare.
    void Reset();
    void CreateObject();

private:
    void OnStart() override { CreateObject(); }

    Asset<Prefab> _ecorationObjectPrefab;
    Asset<Prefab> _ecorationUItPrefab;
    Ref<SceneObject> _objectParentTransform;
    int _defaultCreateCount = 20;
    int _expandCreateCount = 2;

    DecorationObjectItemController::Pool _decorationObjectPool;
    DecorationUIItemController::Pool _decorationUIPool;
};

}  // namespace Vorn
