#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/render/sprite/PlainMiddle.h"
#include "engine/render/sprite/Sprite.h"

namespace Vorn {

/// Turns sprites into pixels ready for a texture, on the threads of a WorkerPool. Its owner calls it from one thread.
/// Destroying it drops the jobs that have not begun and waits for those that have.
class SpriteDecoder {
public:
    struct Job {
        bool operator==(const Job&) const = default;

        std::shared_ptr<const Sprite> sprite;
        int level = 0;  ///< How often the sprite is halved.
    };

    /// Moved and never copied. GLM's vectors in `middle` do not say that they move without throwing, so a list of
    /// results would else copy every picture in it as it grows, as the pool's threads add to it.
    struct Result {
        Result() = default;
        Result(Result&&) noexcept = default;
        Result& operator=(Result&&) noexcept = default;

        Job job;
        Bitmap pixels;  ///< Premultiplied; empty after a failure.
        bool opaque = false;
        PlainMiddle middle;
        std::string failure;
    };

    explicit SpriteDecoder(std::shared_ptr<WorkerPool> pool = WorkerPool::Shared()) : _pool(std::move(pool)) {}
    ~SpriteDecoder();
    SpriteDecoder(const SpriteDecoder&) = delete;
    SpriteDecoder& operator=(const SpriteDecoder&) = delete;

    /// Does a job on the calling thread.
    static Result Run(Job job);

    /// Replaces the jobs that have not begun, so that what has scrolled out of sight is never decoded.
    void Want(std::vector<Job> jobs);
    std::vector<Result> TakeResults();

    /// Begins a job that the frame cannot do without, ahead of every one that is only wanted.
    void Hurry(Job job);
    /// The results of all the jobs hurried since the last call. The calling thread takes on those that no other has
    /// begun, and then waits for the rest.
    std::vector<Result> AwaitHurried();

private:
    struct Queued {
        Job job;
        WorkerPool::Ticket ticket = 0;
    };

    /// The job for the pool, which hands its result to `results`.
    std::function<void()> Deliver(Job job, std::vector<Result>& results);

    std::shared_ptr<WorkerPool> _pool;  // Held, so that it outlives the jobs that it may still run for us.
    std::vector<Queued> _wanted;        // Until their results are taken, so that none is decoded twice.
    std::vector<Queued> _hurried;       // Since the last AwaitHurried, oldest first.
    std::mutex _mutex;                  // Over the results, which the pool's threads hand in.
    std::vector<Result> _results;
    std::vector<Result> _hurriedResults;
};

}  // namespace Vorn
