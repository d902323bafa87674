#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Task.h"

namespace Vorn {
class SceneObject;
}

/// Blocks all input behind a spinner for as long as any caller waits.
namespace Vorn::LoadingBlockUtility {

using Condition = std::function<bool()>;

/// Seconds of game time after which the block comes down whatever is pending.
constexpr float loadingTimeout = 30;

/// Blocks until every condition says true, or the routine ends, or the caller is destroyed.
void Loading(Ref<SceneObject> caller, Condition condition);
void Loading(Ref<SceneObject> caller, std::vector<Condition> conditions);
void Loading(Ref<SceneObject> caller, float timeOut, std::vector<Condition> conditions);
void Loading(Ref<SceneObject> caller, Task routine);
void Loading(Ref<SceneObject> caller, float timeOut, Task routine);

/// Takes the block down and drops every pending lock.
void CloseLoading();
/// False also when there is no block.
bool IsLoading();

}  // namespace Vorn::LoadingBlockUtility
