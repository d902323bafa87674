/*
 * Decodes sprites on a pool's threads, with one queue for pictures that can wait and one for those
 * the frame needs. Want and TakeResults serve the first, Hurry and AwaitHurried the second. Both
 * wrap Run in a job from Deliver, which appends to the matching list of results under _mutex. The
 * lists of queued jobs have no lock, as only the owner's thread touches them.
 */
#include "engine/render/sprite/SpriteDecoder.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Vorn {

// The queued functions hold `this` and a reference to a list of results, so none may run after the
// members are gone.
SpriteDecoder::~SpriteDecoder() {
    for (const std::vector<Queued>* jobs : {&_wanted, &_hurried}) {
        for (const Queued& queued : *jobs) _pool->TakeBack(queued.ticket);
    }
}

SpriteDecoder::Result SpriteDecoder::Run(Job job) {
    Result result;
    result.job = std::move(job);
    try {
        result.pixels = result.job.sprite->ToBitmap(result.job.sprite->PixelSize());
    } catch (const std::exception& error) {
        result.failure = error.what();
    }
    result.opaque = std::ranges::all_of(result.pixels.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
    // Done before halving, so that the colour of transparent pixels does not bleed into the edges
    // when they are averaged.
    if (!result.opaque) result.pixels.Premultiply();
    for (int level = 0; level < result.job.level; ++level) {
        result.pixels = result.pixels.Halved((result.pixels.Size() + 1) / 2);
    }
    result.middle = PlainMiddle::Of(result.pixels);
    return result;
}

void SpriteDecoder::Want(std::vector<Job> jobs) {
    // Those that a thread has begun stay until their results are taken.
    std::erase_if(_wanted, [this](const Queued& wanted) { return _pool->Drop(wanted.ticket); });
    for (Job& job : jobs) {
        // Catches both a job still running from an earlier call and one listed twice in this call.
        if (std::ranges::count(_wanted, job, &Queued::job) > 0) continue;
        const WorkerPool::Ticket ticket = _pool->Add(Deliver(job, _results));
        _wanted.push_back({std::move(job), ticket});
    }
}

std::vector<SpriteDecoder::Result> SpriteDecoder::TakeResults() {
    std::vector<Result> results;
    {
        const std::scoped_lock lock(_mutex);
        results = std::exchange(_results, {});
    }
    // Until here the job counts as wanted, so a Want that comes after its decoding but before this
    // call does not queue it again.
    for (const Result& result : results) std::erase_if(_wanted, [&](const Queued& w) { return w.job == result.job; });
    return results;
}

void SpriteDecoder::Hurry(Job job) {
    // Deliver gets its own copy of the job, which is why the move into the list must come after
    // it.
    const WorkerPool::Ticket ticket = _pool->AddFirst(Deliver(job, _hurriedResults));
    _hurried.push_back({std::move(job), ticket});
}

std::vector<SpriteDecoder::Result> SpriteDecoder::AwaitHurried() {
    // The pool's threads begin with the newest, since each went first, and this one with the oldest. So once it finds
    // one that a thread has begun, all that are left have been begun too.
    std::vector<Result> results;
    for (Queued& hurried : std::exchange(_hurried, {})) {
        // A job that cannot be taken back was begun by another thread, and its result arrives
        // through _hurriedResults.
        if (_pool->TakeBack(hurried.ticket)) results.push_back(Run(std::move(hurried.job)));
    }
    const std::scoped_lock lock(_mutex);
    std::ranges::move(_hurriedResults, std::back_inserter(results));
    _hurriedResults.clear();
    return results;
}

std::function<void()> SpriteDecoder::Deliver(Job job, std::vector<Result>& results) {
    return [this, job = std::move(job), &results] {
        // Decoded outside the lock, so that the threads hold each other up only while appending.
        Result result = Run(job);
        const std::scoped_lock lock(_mutex);
        results.push_back(std::move(result));
    };
}

}  // namespace Vorn
