/*
 * Lets callers raise, drop and query the loading block without holding it. The shorter overloads
 * fill in loadingTimeout or wrap a lone condition in a vector, and end in one of the two that look
 * up LoadingBlockUI and lock it. A request made while there is no instance is dropped.
 */
#include "framework/ui/overlay/LoadingBlockUtility.h"

#include "framework/ui/overlay/LoadingBlockUI.h"

namespace Vorn::LoadingBlockUtility {

void Loading(Ref<SceneObject> caller, Condition condition) { Loading(caller, std::vector{std::move(condition)}); }

void Loading(Ref<SceneObject> caller, std::vector<Condition> conditions) {
    Loading(caller, loadingTimeout, std::move(conditions));
}

void Loading(Ref<SceneObject> caller, float timeOut, std::vector<Condition> conditions) {
    // A time-out of 0 reaches SetTimeOut, which ignores it, so such a lock starts no timer of its
    // own.
    if (LoadingBlockUI* block = LoadingBlockUI::Instance()) block->Lock(caller, timeOut, std::move(conditions));
}

void Loading(Ref<SceneObject> caller, Task routine) { Loading(caller, loadingTimeout, std::move(routine)); }

void Loading(Ref<SceneObject> caller, float timeOut, Task routine) {
    if (LoadingBlockUI* block = LoadingBlockUI::Instance()) block->Lock(caller, timeOut, std::move(routine));
}

void CloseLoading() {
    if (LoadingBlockUI* block = LoadingBlockUI::Instance()) block->Unlock();
}

bool IsLoading() {
    const LoadingBlockUI* block = LoadingBlockUI::Instance();
    return block && block->IsLock();
}

}  // namespace Vorn::LoadingBlockUtility
