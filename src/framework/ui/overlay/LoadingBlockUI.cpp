/*
 * Keeps the input block up by counting locks. An accepted Lock goes through Raise, which counts it
 * and shows the block, and then starts a Watch task that polls once a frame and gives the count
 * back when its wait is over. The last lock given back, the time-out and an outside call all end
 * in Unlock, which resets the shared count, tasks and spinner together.
 */
#include "framework/ui/overlay/LoadingBlockUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/tween/Tweens.h"

namespace Vorn {
namespace {

void Report(const std::exception& error) { Log::Warning("A wait behind the loading block failed: {}", error.what()); }

// Turns a throw into a warning and a normal end, so that a failed routine releases its lock like a
// finished one.
Task RunToItsEnd(Task routine) {
    try {
        co_await routine;
    } catch (const std::exception& error) {
        Report(error);
    }
}

}  // namespace

void LoadingBlockUI::Describe(Type<LoadingBlockUI>& type) {
    type.Field("objLock", &LoadingBlockUI::objLock)
        .Field("_loadingImage", &LoadingBlockUI::_loadingImage)
        .Field("_loadingSprite", &LoadingBlockUI::_loadingSprite)
        .Field("_loadingAniValue", &LoadingBlockUI::_loadingAniValue);
}

void LoadingBlockUI::Lock(Ref<SceneObject> callObj, float timeOut, Conditions conditions) {
    // Calling an empty std::function throws, so these go first; a list of nothing else then counts
    // as empty.
    std::erase(conditions, nullptr);
    if (!callObj || conditions.empty()) return;
    Raise(timeOut);
    StartTask(Watch({.callObject = callObj, .conditionFuncs = std::move(conditions)}));
}

void LoadingBlockUI::Lock(Ref<SceneObject> callObj, float timeOut, Task routine) {
    if (!callObj || !routine) return;
    Raise(timeOut);
    StartTask(Watch({.callObject = callObj, .conditionEnumerator = StartTask(RunToItsEnd(std::move(routine)))}));
}

void LoadingBlockUI::Raise(float timeOut) {
    SetTimeOut(timeOut);
    _loadingTween.Cancel();
    _loadingTween = Tweens::FlipBook(*_loadingImage, _loadingSprite, _loadingAniValue);
    IncrementReferenceCount();
    // Later locks restart the spinner and add to the count, but do not signal again.
    if (std::exchange(_isLock, true)) return;
    OnLock();
    objLock->SetActive(true);
}

bool LoadingBlockUI::ConditionData::IsReleased() const {
    // Checked before the conditions, which may use the caller.
    if (!callObject) return true;
    try {
        return !conditionEnumerator && std::ranges::all_of(conditionFuncs, [](const auto& isMet) { return isMet(); });
    } catch (const std::exception& error) {
        Report(error);
        return true;
    }
}

Task LoadingBlockUI::Watch(ConditionData lock) {
    while (!lock.IsReleased()) co_await NextFrame();
    // The routine can still be running here when the caller was destroyed.
    lock.conditionEnumerator.Stop();
    DecrementReferenceCount();
}

void LoadingBlockUI::SetTimeOut(float timeOut) {
    // A running time-out is not extended: with 30 s set at 0 s, a lock taken at 10 s also falls at
    // 30 s.
    if (timeOut > 0 && !corTimeOut) corTimeOut = Invoke([this] { Unlock(); }, timeOut);
}

void LoadingBlockUI::DecrementReferenceCount() {
    if (--refCount <= 0) Unlock();
}

void LoadingBlockUI::Unlock() {
    StopAllTasks();
    corTimeOut = {};
    // The stopped Watch tasks no longer give their locks back, so the count is cleared by hand.
    refCount = 0;
    _loadingTween.Cancel();
    if (objLock) objLock->SetActive(false);
    if (std::exchange(_isLock, false)) OnUnlock();  // Last, because a listener may lock again.
}

}  // namespace Vorn
