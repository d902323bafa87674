#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "framework/ui/overlay/LoadingBlockUtility.h"

namespace Vorn {

/// An overlay with a spinner that takes every touch for as long as any lock is held. The game asks for it through
/// LoadingBlockUtility.
class LoadingBlockUI final : public DontDestroyOnLoadObject<LoadingBlockUI> {
public:
    using Conditions = std::vector<LoadingBlockUtility::Condition>;

    static void Describe(Type<LoadingBlockUI>& type);

    /// Holds a lock until all conditions say true or the routine ends, either throws, or the caller is destroyed. A
    /// request with no caller, or with nothing to wait for, is ignored.
    void Lock(Ref<SceneObject> callObj, Conditions conditions) { Lock(callObj, 0, std::move(conditions)); }
    void Lock(Ref<SceneObject> callObj, float timeOut, Conditions conditions);
    void Lock(Ref<SceneObject> callObj, Task routine) { Lock(callObj, 0, std::move(routine)); }
    void Lock(Ref<SceneObject> callObj, float timeOut, Task routine);

    /// Unlocks after so many seconds of game time, unless that is 0 or a time-out runs already.
    void SetTimeOut(float timeOut);
    void IncrementReferenceCount() { ++refCount; }
    void DecrementReferenceCount();
    /// Takes the block down and drops every lock.
    void Unlock();

    bool IsLock() const { return _isLock; }
    int RefCount() const { return refCount; }

    Signal<> OnLock;
    Signal<> OnUnlock;

private:
    struct ConditionData {
        Ref<SceneObject> callObject;
        Conditions conditionFuncs;
        TaskHandle conditionEnumerator;

        bool IsReleased() const;
    };

    void OnInstanceCreated() override { objLock->SetActive(false); }
    void Raise(float timeOut);
    Task Watch(ConditionData lock);

    Ref<SceneObject> objLock;
    Ref<Image> _loadingImage;
    std::vector<Asset<Sprite>> _loadingSprite;
    float _loadingAniValue = 0.1F;  // Seconds a picture.

    Tween _loadingTween;
    bool _isLock = false;
    int refCount = 0;
    TaskHandle corTimeOut;
};

}  // namespace Vorn
