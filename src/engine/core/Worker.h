#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace Vorn {

/// One job on a thread of its own; ask it from the main thread whether it is done. The job must leave the Runtime
/// alone. Destroying the worker asks the job to stop and waits for it.
class Worker {
public:
    explicit Worker(std::function<void(std::stop_token)> job);

    bool IsDone() const { return _done; }
    /// The text of what the job threw; empty when it returned. Only for a worker that is done.
    const std::string& Error() const { return _error; }

private:
    std::string _error;
    std::atomic<bool> _done = false;
    std::jthread _thread;  // Last, so that it ends first.
};

}  // namespace Vorn
