#include "game/avatar/AvatarManager.h"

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
    pool.InitializeCreateCount = _defaultCreateCount;
    pool.ExpandCreateCount = _expandCreateCount;
    pool.OnObjectDestroy = [](const Ref<AvatarController>& avatar) {
        if (avatar) avatar->Object().Destroy();
    };
    pool.OnTakeWrapper = [](AvatarPool::Handle handle) { handle->Value()->SetAvatarControllerWrapper(handle); };
    pool.OnRelease = [this](const Ref<AvatarController>& avatar) {
        if (!avatar) return;
        avatar->OnReleased();
        avatar->Object().SetActive(false);
        avatar->Object().SetParent(_avatarParentTransform.Get());
    };
    pool.SetOnCreate([this, prefab]() -> Ref<AvatarController> {
        SceneObject& object = prefab->Instantiate(_avatarParentTransform.Get());
        object.SetActive(false);
        return &object.RequireComponent<AvatarController>();
    });
}

}  // namespace Vorn
