/*
 * Passes control on when a coroutine suspends: a wait is noted in the task's state, while a call
 * or a return names the coroutine to run next. The resuming itself is left to the loop in
 * TaskRunner::Resume.
 */
#include "engine/scene/Task.h"

#include "engine/scene/TaskRunner.h"

namespace Vorn {

void Task::Waiting::await_suspend(Handle self) const { self.promise().state->BeginWait(wait); }

void Task::Calling::await_suspend(Handle caller) const {
    promise_type& promise = callee.promise();
    promise.caller = caller;
    // The callee shares its caller's state, so the whole chain waits and stops as one.
    promise.state = caller.promise().state;
    promise.state->SwitchTo(callee);
}

void Task::Calling::await_resume() const {
    if (callee && callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

void Task::Returning::await_suspend(Handle self) const noexcept {
    const promise_type& promise = self.promise();
    // The coroutine that was started has no caller; without a switch the loop in Resume ends.
    if (promise.caller) promise.state->SwitchTo(promise.caller);
}

bool TaskHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->stopped;
}

void TaskHandle::Stop() {
    if (const auto state = std::exchange(_state, {}).lock()) state->Stop();
}

}  // namespace Vorn
