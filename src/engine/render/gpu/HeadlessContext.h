#pragma once

namespace Vorn {

/// An OpenGL ES 3 context that needs no display and has no framebuffer of its own.
class HeadlessContext {
public:
    /// The context current on a thread, to share names with.
    struct Peer {
        void* display = nullptr;
        void* context = nullptr;
    };

    /// Throws GpuError.
    HeadlessContext();
    /// One that shares the names of `peer`, and is drawn with on another thread. Throws GpuError.
    explicit HeadlessContext(Peer peer);
    static Peer Current();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    /// Makes it current on this thread; false when it cannot be.
    bool Acquire();
    /// Gives the thread back the context that it had before.
    void Release();

private:
    struct Binding {
        void* display = nullptr;
        void* context = nullptr;
        void* surface = nullptr;
    };

    Binding _own;
    Binding _previous;
};

}  // namespace Vorn
