#pragma once

#include "engine/scene/Prefab.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "game/avatar/AvatarController.h"

namespace Vorn {

/// Keeps a pool of dolls of each gender, from its first frame on.
class AvatarManager final : public DontDestroyOnLoadObject<AvatarManager> {
public:
    static void Describe(Type<AvatarManager>& type);

    /// An inactive doll that wears nothing, `handle->Value()`. Empty for anything but Male and Female.
    AvatarPool::Handle GetAvatar(Gender gender);
    /// Discards the idle dolls that the pools can spare.
    void Reset();
    void CreateAvatarObject();

private:
    void OnStart() override { CreateAvatarObject(); }
    void BuildPool(AvatarPool& pool, const Asset<Prefab>& prefab);

    Asset<Prefab> _avatarMale;
    Asset<Prefab> _avatarFeMale;
    Ref<SceneObject> _avatarParentTransform;  // Inactive, so that a doll shows only once its user has placed it.
    int _defaultCreateCount = 2;
    int _expandCreateCount = 1;

    AvatarPool _avatarMalePool;
    AvatarPool _avatarFeMalePool;
};

}  // namespace Vorn
