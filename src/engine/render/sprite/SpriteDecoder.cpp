#include "engine/render/sprite/SpriteDecoder.h"

#include <algorithm>
#include <utility>

namespace Vorn {

namespace {

constexpr std::size_t ThreadCount = 3;

}  // namespace

SpriteDecoder::Result SpriteDecoder::Run(Job job) {
    Result result{std::move(job)};
    try {
        result.pixels = result.job.sprite->ToBitmap(result.job.sprite->PixelSize());
    } catch (const std::exception& error) {
        result.failure = error.what();
    }
    result.opaque = std::ranges::all_of(result.pixels.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
    if (!result.opaque) result.pixels.Premultiply();
    for (int level = 0; level < result.job.level; ++level) {
        result.pixels = result.pixels.Halved((result.pixels.Size() + 1) / 2);
    }
    result.middle = PlainMiddle::Of(result.pixels);
    return result;
}

void SpriteDecoder::Want(std::vector<Job> jobs) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(jobs, [this](const Job& job) { return std::ranges::count(_begun, job) > 0; });
    _waiting = std::move(jobs);
    if (_waiting.empty()) return;
    StartThreads();
    _wanted.notify_all();
}

void SpriteDecoder::Hurry(Job job) {
    const std::scoped_lock lock(_mutex);
    _hurried.push_back(std::move(job));
    ++_hurriedLeft;
    StartThreads();
    _wanted.notify_one();
}

std::vector<SpriteDecoder::Result> SpriteDecoder::AwaitHurried() {
    std::unique_lock lock(_mutex);
    while (!_hurried.empty()) RunHurried(lock);
    _hurriedDone.wait(lock, [this] { return _hurriedLeft == 0; });
    return std::exchange(_hurriedResults, {});
}

void SpriteDecoder::StartThreads() {
    while (_threads.size() < ThreadCount) _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void SpriteDecoder::RunHurried(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(_hurried.front());
    _hurried.erase(_hurried.begin());
    lock.unlock();
    Result result = Run(std::move(job));
    lock.lock();
    _hurriedResults.push_back(std::move(result));
    if (--_hurriedLeft == 0) _hurriedDone.notify_all();
}

std::vector<SpriteDecoder::Result> SpriteDecoder::TakeResults() {
    const std::scoped_lock lock(_mutex);
    for (const Result& result : _results) std::erase(_begun, result.job);
    return std::exchange(_results, {});
}

void SpriteDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_wanted.wait(lock, stop, [this] { return !_hurried.empty() || !_waiting.empty(); }) &&
           !stop.stop_requested()) {
        if (!_hurried.empty()) {
            RunHurried(lock);
            continue;
        }
        Job job = _begun.emplace_back(_waiting.front());
        _waiting.erase(_waiting.begin());
        lock.unlock();
        Result result = Run(std::move(job));
        lock.lock();
        _results.push_back(std::move(result));
    }
}

}  // namespace Vorn
