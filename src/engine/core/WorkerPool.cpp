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

WorkerPool::Ticket WorkerPool::Add(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _queue.emplace_back(++_lastTicket, std::move(job));
    while (std::ssize(_threads) < _threadCount) {
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    _queued.notify_one();
    return _lastTicket;
}

bool WorkerPool::TakeBack(Ticket ticket) {
    std::function<void()> job;  // Let go of outside the lock, in case what it holds comes back here.
    std::unique_lock lock(_mutex);
    if (const auto queued = std::ranges::find(_queue, ticket, &decltype(_queue)::value_type::first);
        queued != _queue.end()) {
        job = std::move(queued->second);
        _queue.erase(queued);
        lock.unlock();
        return true;
    }
    _ended.wait(lock, [&] { return std::ranges::find(_running, ticket) == _running.end(); });
    return false;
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
