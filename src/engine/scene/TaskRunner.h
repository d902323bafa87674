#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Task.h"

namespace Vorn {

class Component;

/// A started task: the chain of coroutines from the one that was started to the one that is waiting.
struct TaskState {
    /// Makes `next` the one to run as soon as the present one has suspended.
    void SwitchTo(Task::Handle next);
    void BeginWait(Wait next);
    bool IsDue() const;
    void Stop();

    Task task;
    Task::Handle current;
    const Component* host = nullptr;
    Wait wait;
    std::int64_t waitFrame = 0;
    double dueTime = 0;
    bool switched = false;
    bool executing = false;  // Its coroutines are on the call stack, and must not be destroyed yet.
    bool stopped = false;
};

/// The World's list of started tasks, resumed in the order they were started.
class TaskRunner {
public:
    enum class Step { Frame, Fixed, EndOfFrame };

    /// Without a host the task runs until it ends or is stopped.
    TaskHandle Start(Task task, const Component* host);
    void Run(Step step);
    void StopAll(const Component& host);
    void StopAll();

private:
    static void Resume(TaskState& state);

    std::vector<std::shared_ptr<TaskState>> _tasks;
};

}  // namespace Vorn
