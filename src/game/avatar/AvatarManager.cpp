/*
 * Builds one pool of male and one of female dolls and hands dolls out of them; both share the
 * counts and the idle parent, and a doll can be taken only once OnStart has built the pools.
 */
#include "game/avatar/AvatarManager.h"

#include "game/PrefabPool.h"

namespace Vorn {

void AvatarManager::Describe(Type<AvatarManager>& type) {
    type.Field("_avatarMale", &AvatarManager::_avatarMale)
        .Field("_avatarFeMale", &AvatarManager::_avatarFeMale)
        .Field("_avatarParentTransform", &AvatarManager::_avatarParentTransform)
        .Field("_defaultCreateCount", &AvatarManager::_defaultCreateCount)
        .Field("_expandCreateCount", &AvatarManager::_expandCreateCount);
}

AvatarPool::Handle AvatarManager::GetAvatar(Gender gender) {
    if (gender == Gender::Male) return _avatarMalePool.Take();
    if (gender == Gender::Female) return _avatarFeMalePool.Take();
    return {};
}

void AvatarManager::Reset() {
    _avatarMalePool.Reset();
    _avatarFeMalePool.Reset();
}

void AvatarManager::CreateAvatarObject() {
    BuildPool(_avatarMalePool, _avatarMale);
    BuildPool(_avatarFeMalePool, _avatarFeMale);
}

void AvatarManager::BuildPool(AvatarPool& pool, const Asset<Prefab>& prefab) {
    // The handle setter lets a doll release itself later through DeleteObject, without going
    // through this manager.
    BuildPrefabPool(pool, prefab, _avatarParentTransform, _defaultCreateCount, _expandCreateCount,
                    &AvatarController::SetAvatarControllerWrapper);
}

}  // namespace Vorn
