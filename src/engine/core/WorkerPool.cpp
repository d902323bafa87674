#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace Vorn {

WorkerPool::WorkerPool(int threadCount) : _threadCount(std::max(threadCount, 1)) {}

WorkerPool::~WorkerPool() {
    // All at once, so that no thread goes on to a queued job while another is being joined.
    for (std::jthread& thread : _threads) thread.request_stop();
}

const std::shared_ptr<WorkerPool>& WorkerPool::Shared() {
    static const auto pool = [] {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        return std::make_shared<WorkerPool>(std::clamp(cores - 1, 1, 3));
    }();
    return pool;
}

WorkerPool::Ticket WorkerPool::Add(std::function<void()> job) { return Queue(std::move(job), false); }

WorkerPool::Ticket WorkerPool::AddFirst(std::function<void()> job) { return Queue(std::move(job), true); }

WorkerPool::Ticket WorkerPool::Queue(std::function<void()> job, bool first) {
    const std::scoped_lock lock(_mutex);
    if (first) {
        _queue.emplace_front(++_lastTicket, std::move(job));
    } else {
        _queue.emplace_back(++_lastTicket, std::move(job));
    }
    while (std::ssize(_threads) < _threadCount) {
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    _queued.notify_one();
    return _lastTicket;
}

bool WorkerPool::TakeBack(Ticket ticket) {
    if (Drop(ticket)) return true;
    // Once out of the queue a job never comes back to it, so it is running or has ended.
    std::unique_lock lock(_mutex);
    _ended.wait(lock, [&] { return std::ranges::find(_running, ticket) == _running.end(); });
    return false;
}

bool WorkerPool::Drop(Ticket ticket) {
    std::function<void()> job;  // Let go of outside the lock, in case what it holds comes back here.
    const std::scoped_lock lock(_mutex);
    const auto queued = std::ranges::find(_queue, ticket, &decltype(_queue)::value_type::first);
    if (queued == _queue.end()) return false;
    job = std::move(queued->second);
    _queue.erase(queued);
    return true;
}

void WorkerPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_queued.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
        auto [ticket, job] = std::move(_queue.front());
        _queue.pop_front();
        _running.push_back(ticket);
        lock.unlock();
        job();
        job = nullptr;  // What it holds may belong to an owner that goes as soon as the job counts as ended.
        lock.lock();
        std::erase(_running, ticket);
        _ended.notify_all();
    }
}

}  // namespace Vorn
