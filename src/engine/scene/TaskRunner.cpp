/*
 * Resumes started tasks until they wait or end. Start runs a task at once up to its first wait;
 * from then on Run picks the tasks whose wait belongs to the present step and is due. A stopped
 * task loses its coroutines immediately, or if it is executing, once Resume is out of its loop.
 * Its entry stays in the list until a Run has gone through its tasks.
 */
#include "engine/scene/TaskRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Vorn {
namespace {

// Forty frames of 0.025F make a second, whichever way their sum was rounded.
constexpr double Tolerance = 1e-5;

TaskRunner::Step StepOf(Wait::Kind kind) {
    if (kind == Wait::Kind::FixedStep) return TaskRunner::Step::Fixed;
    return kind == Wait::Kind::EndOfFrame ? TaskRunner::Step::EndOfFrame : TaskRunner::Step::Frame;
}

void Report(const std::exception_ptr& failure, const Component* host) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("a task of {}: {}", host ? host->Info().Name() : "the world", error.what());
    }
}

}  // namespace

void TaskState::SwitchTo(Task::Handle next) {
    current = next;
    switched = true;
}

void TaskState::BeginWait(Wait next) {
    wait = next;
    waitFrame = Time::Frame();
    // A wait of 1 second begun at 2.0 is due from 2.99999.
    dueTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.amount - Tolerance;
}

bool TaskState::IsDue() const {
    const std::int64_t frames = Time::Frame() - waitFrame;
    switch (wait.kind) {
        // Without the test for a later frame, a wait of zero would be due in the frame it began
        // in.
        case Wait::Kind::Frames: return frames > 0 && static_cast<double>(frames) >= wait.amount;
        case Wait::Kind::Seconds: return frames > 0 && Time::Now() >= dueTime;
        case Wait::Kind::RealSeconds: return frames > 0 && Time::RealNow() >= dueTime;
        // Run has already matched the step, so these two kinds are due whenever theirs comes
        // round.
        default: return true;
    }
}

void TaskState::Stop() {
    stopped = true;
    if (!executing) task = {};
}

TaskHandle TaskRunner::Start(Task task, const Component* host) {
    if (!task) return {};
    const auto state = std::make_shared<TaskState>();
    state->current = task._handle;
    state->current.promise().state = state.get();
    state->task = std::move(task);
    state->host = host;
    // Listed before it first runs, so that a StopAll called from inside the task reaches it.
    _tasks.push_back(state);
    Resume(*state);
    return TaskHandle(state);
}

void TaskRunner::Resume(TaskState& state) {
    // Calls and returns come back through this loop, so the stack stays flat and a stop takes hold between them.
    state.executing = true;
    do {
        state.switched = false;
        state.current.resume();
    } while (state.switched && !state.stopped);
    state.executing = false;

    // A failure in an awaited task has been rethrown in its caller by now, so what is found here
    // went uncaught through the chain. It is read before Stop, which destroys the promise that
    // holds it.
    if (state.current.promise().failure) Report(state.current.promise().failure, state.host);
    if (state.stopped || state.task._handle.done()) state.Stop();
}

void TaskRunner::Run(Step step) {
    // Tasks that start meanwhile have had their turn.
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This refers to the state and not to the list's slot, so it stays valid when a task
        // started during Resume makes the list reallocate.
        TaskState& state = *_tasks[i];
        if (!state.stopped && StepOf(state.wait.kind) == step && state.IsDue()) Resume(state);
    }
    std::erase_if(_tasks, [](const auto& state) { return state->stopped; });
}

void TaskRunner::StopAll(const Component& host) {
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        // The entry is only marked, since erasing it would shift the list under a Run that may be
        // going through it.
        if (_tasks[i]->host == &host) _tasks[i]->Stop();
    }
}

void TaskRunner::StopAll() {
    for (std::size_t i = 0; i < _tasks.size(); ++i) _tasks[i]->Stop();
}

}  // namespace Vorn
