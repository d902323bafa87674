/*
 * Keeps a few worker threads, each of which makes its own GL context, shader and pages and then
 * waits for jobs. Run first waits out the calling thread's GPU work, hands each thread one job
 * through Give, does its own share, and returns only once the jobs and the pixels behind them are
 * finished. One mutex guards the job slots, counters and flags, and one condition variable serves
 * the waits on them. Run and EndFrame need Ready to have returned more than zero, as a slot may
 * have no lane before that.
 */
#include "engine/render/paint/LayerLanes.h"

#include <algorithm>
#include <exception>

#include <GLES3/gl3.h>
#include <sched.h>

#include "engine/core/FrameJournal.h"
#include "engine/render/paint/ShaderWarmUp.h"

namespace Vorn {

namespace {

/// A lane shares the cores with the driver's threads, which shade the pixels of every lane, and with the main thread.
constexpr int CoresToALane = 4;
constexpr int MostLanes = 3;

/// Those that this process may run on.
int Cores() {
    cpu_set_t cores;
    // hardware_concurrency may return 0, which ends in no lanes.
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return static_cast<int>(std::thread::hardware_concurrency());
    return CPU_COUNT(&cores);
}

void Await(GLsync fence) {
    constexpr GLuint64 Second = 1'000'000'000;
    while (glClientWaitSync(fence, 0, Second) == GL_TIMEOUT_EXPIRED) {
    }
}

}  // namespace

std::unique_ptr<LayerLanes> LayerLanes::ForThisMachine(const Gpu& gpu) {
    // Whole division: 3 cores give no lane, 11 give two, and 12 or more give three.
    const int count = std::min(Cores() / CoresToALane, MostLanes);
    if (!gpu.IsSoftware() || count <= 0) return nullptr;
    return std::make_unique<LayerLanes>(count);
}

LayerLanes::LayerLanes(int count) {
    // A current context belongs to one thread, so it is looked up here and not in the lanes'
    // threads.
    const HeadlessContext::Peer peer = HeadlessContext::Current();
    for (int i = 0; i < count; ++i) {
        // Each slot has its own allocation, since its thread keeps a reference to it while the
        // vector still grows.
        Slot& slot = *_slots.emplace_back(std::make_unique<Slot>());
        slot.thread = std::jthread([this, &slot, peer] { Serve(slot, peer); });
    }
}

LayerLanes::~LayerLanes() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (const auto& slot : _slots) slot->thread.join();
}

int LayerLanes::Ready() const {
    const std::scoped_lock lock(_mutex);
    return !_failed && _ready == std::ssize(_slots) ? _ready : 0;
}

void LayerLanes::Run(const std::function<void(Lane&, int)>& work, const std::function<void()>& meanwhile) {
    // Each fence has a single waiter: the software driver now and then crashed when several waited for one.
    const GLsync before = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    Await(before);
    glDeleteSync(before);
    std::vector<GLsync> after(_slots.size());
    std::vector<std::exception_ptr> failures(_slots.size());
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Give(*_slots[i], [&, i] {
            try {
                work(*_slots[i]->lane, static_cast<int>(i));
            } catch (...) {
                failures[i] = std::current_exception();
            }
            // Outside the try, so that a job that threw still leaves a fence to wait for. The
            // flush sends the fence to the driver, as Await asks for no flush itself.
            after[i] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            glFlush();
        });
    }
    std::exception_ptr failure;
    try {
        meanwhile();
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const FrameJournal::Note note("wait for the lanes");
        AwaitAll();
    }
    const FrameJournal::Note note("wait for the lanes' pixels");
    for (const GLsync fence : after) {
        Await(fence);
        glDeleteSync(fence);
    }
    // This thread's own failure comes first, then that of the lowest lane; the others are dropped.
    for (const std::exception_ptr& lost : failures) failure = failure ? failure : lost;
    if (failure) std::rethrow_exception(failure);
}

void LayerLanes::EndFrame() {
    for (const auto& slot : _slots) Give(*slot, [&lane = *slot->lane] { lane.pages.EndFrame(); });
}

void LayerLanes::Serve(Slot& slot, HeadlessContext::Peer peer) {
    FrameJournal::IgnoreThisThread();
    try {
        slot.lane.emplace(peer);
        ShaderWarmUp::WarmMeshes(slot.lane->gpu, slot.lane->shader);
        glFinish();
    } catch (const GpuError&) {
        slot.lane.reset();
        const std::scoped_lock lock(_mutex);
        _failed = true;
        return;
    }
    std::unique_lock lock(_mutex);
    ++_ready;
    for (;;) {
        // A job given before the stop is still run, as the loop ends only on an empty slot.
        _changed.wait(lock, [&] { return _stopping || slot.job; });
        if (!slot.job) break;
        const std::function<void()> job = std::exchange(slot.job, nullptr);
        lock.unlock();
        job();
        lock.lock();
        --_busy;
        _changed.notify_all();
    }
    lock.unlock();
    slot.lane.reset();  // Here, where its context is current.
}

void LayerLanes::Give(Slot& slot, std::function<void()> job) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !slot.job; });
    slot.job = std::move(job);
    // Raised under the same lock that sets the job, so AwaitAll cannot see zero while a job still
    // waits.
    ++_busy;
    _changed.notify_all();
}

void LayerLanes::AwaitAll() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _busy == 0; });
}

}  // namespace Vorn
