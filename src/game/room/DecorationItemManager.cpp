/*
 * Builds two pools of shells from their prefabs and hands out handles to them. Both pools share
 * one parent object and the same starting and growing counts, and they are filled in OnStart, so
 * shells can be taken only after that.
 */
#include "game/room/DecorationItemManager.h"

#include "game/PrefabPool.h"

namespace Vorn {

void DecorationItemManager::Describe(Type<DecorationItemManager>& type) {
    type.Field("_ecorationObjectPrefab", &DecorationItemManager::_ecorationObjectPrefab)
        .Field("_ecorationUItPrefab", &DecorationItemManager::_ecorationUItPrefab)
        .Field("_objectParentTransform", &DecorationItemManager::_objectParentTransform)
        .Field("_defaultCreateCount", &DecorationItemManager::_defaultCreateCount)
        .Field("_expandCreateCount", &DecorationItemManager::_expandCreateCount);
}

void DecorationItemManager::Reset() {
    _decorationObjectPool.Reset();
    _decorationUIPool.Reset();
}

void DecorationItemManager::CreateObject() {
    // The setter passed last lets a shell receive its own pool handle, which
    // DecorationObjectItemController needs in DeleteObject to release itself.
    BuildPrefabPool(_decorationObjectPool, _ecorationObjectPrefab, _objectParentTransform, _defaultCreateCount,
                    _expandCreateCount, &DecorationObjectItemController::SetControllerWrapper);
    BuildPrefabPool(_decorationUIPool, _ecorationUItPrefab, _objectParentTransform, _defaultCreateCount,
                    _expandCreateCount, &DecorationUIItemController::SetControllerWrapper);
}

}  // namespace Vorn
