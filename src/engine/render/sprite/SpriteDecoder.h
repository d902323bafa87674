#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/sprite/PlainMiddle.h"
#include "engine/render/sprite/Sprite.h"

namespace Vorn {

/// Turns sprites into pixels ready for a texture, on threads of its own.
class SpriteDecoder {
public:
    struct Job {
        bool operator==(const Job&) const = default;

        std::shared_ptr<const Sprite> sprite;
        int level = 0;  ///< How often the sprite is halved.
    };

    struct Result {
        Job job;
        Bitmap pixels;  ///< Premultiplied; empty after a failure.
        bool opaque = false;
        PlainMiddle middle;
        std::string failure;
    };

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
    void Work(const std::stop_token& stop);
    void StartThreads();
    /// With the lock held, which it lets go of while it decodes.
    void RunHurried(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable_any _wanted;
    std::condition_variable _hurriedDone;
    std::vector<Job> _waiting;
    std::vector<Job> _begun;  // Until their results are taken.
    std::vector<Result> _results;
    std::vector<Job> _hurried;     // Not begun.
    std::size_t _hurriedLeft = 0;  // Not finished.
    std::vector<Result> _hurriedResults;
    std::vector<std::jthread> _threads;  // Last, so that they end first.
};

}  // namespace Vorn
