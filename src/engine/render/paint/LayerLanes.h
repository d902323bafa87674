#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/gpu/Gpu.h"
#include "engine/render/paint/LayerPages.h"
#include "engine/render/paint/ToonShader.h"

namespace Vorn {

/// Threads that draw model groups beside the main one, each in a context of its own. A software driver works out every
/// triangle on the thread that draws it, and only shades the pixels on others, so a crowd drawn from one thread keeps
/// all the others waiting for it. A lane uploads what it draws itself, and shares only its pages with the main context,
/// whose quads show them, so that no two threads ever draw with one texture or buffer.
class LayerLanes {
public:
    /// What a lane draws with. Its pages are its own, and the main context may sample them once Run has returned.
    struct Lane {
        // A lane's share of a crowd is smaller than the main thread's first page, which it would clear every frame.
        explicit Lane(HeadlessContext::Peer peer) : gpu(peer), shader(gpu), pages(gpu, LayerPages::PageSide) {}

        Gpu gpu;
        ToonShader shader;
        LayerPages pages;
    };

    /// As many as would pay on this machine, that share names with the context current on this thread; none for a
    /// driver that draws on a graphics card. They make their shaders in the background.
    static std::unique_ptr<LayerLanes> ForThisMachine(const Gpu& gpu);
    explicit LayerLanes(int count);
    ~LayerLanes();
    LayerLanes(const LayerLanes&) = delete;
    LayerLanes& operator=(const LayerLanes&) = delete;

    /// Zero until every lane has made its shaders, and for good if one of them could not make its context.
    int Ready() const;
    /// Runs `work(lane, index)` on every lane, and `meanwhile` on this thread. Returns when all of it has been drawn.
    /// What this thread's context drew before is finished before a lane draws, so that a lane may draw over a page
    /// that the last frame showed.
    void Run(const std::function<void(Lane&, int)>& work, const std::function<void()>& meanwhile);
    /// Lets each lane take its pages back, in the background.
    void EndFrame();

private:
    struct Slot {
        std::optional<Lane> lane;
        std::function<void()> job;  // Empty when there is none.
        std::jthread thread;
    };

    void Serve(Slot& slot, HeadlessContext::Peer peer);
    void Give(Slot& slot, std::function<void()> job);
    void AwaitAll();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    int _ready = 0;
    bool _failed = false;
    bool _stopping = false;
    int _busy = 0;
    std::vector<std::unique_ptr<Slot>> _slots;
};

}  // namespace Vorn
