#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Vorn {

/// A few threads that take turns at jobs which their owner would rather not wait for, but may need before a thread
/// has come to them. Such an owner takes its job back and does it itself, so that it never waits behind the others in
/// the queue. Safe on any thread. Destroying the pool drops the jobs that have not begun and waits for the rest.
class WorkerPool {
public:
    using Ticket = std::uint64_t;

    /// The threads begin with the first job.
    explicit WorkerPool(int threadCount);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The pool that the engine's background work shares: three threads, or fewer where that would leave the main
    /// thread no core of its own. Its threads end at the exit, or after the last holder of it.
    static const std::shared_ptr<WorkerPool>& Shared();

    /// Queues a job, which must not throw. Whatever it uses must last until it is taken back or has ended.
    Ticket Add(std::function<void()> job);
    /// Queues a job ahead of all the others, for one that its owner is about to wait for.
    Ticket AddFirst(std::function<void()> job);
    /// True when the job had not begun: it is out of the queue, and will not run. Otherwise this waits until the job
    /// has ended, if it is running, so that whatever it uses may go once this returns. Never from inside that job.
    bool TakeBack(Ticket ticket);
    /// As TakeBack, but never waits: false when the job has begun, whether or not it has ended.
    bool Drop(Ticket ticket);

private:
    Ticket Queue(std::function<void()> job, bool first);
    void Work(const std::stop_token& stop);

    const int _threadCount;
    std::mutex _mutex;
    std::condition_variable_any _queued;
    std::condition_variable _ended;
    Ticket _lastTicket = 0;
    std::deque<std::pair<Ticket, std::function<void()>>> _queue;
    std::vector<Ticket> _running;
    std::vector<std::jthread> _threads;  // Last, so that they end first.
};

}  // namespace Vorn
