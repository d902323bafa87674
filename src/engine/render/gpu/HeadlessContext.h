#pragma once

namespace Vorn {

/// An OpenGL ES 3 context that needs no display and has no framebuffer of its own.
class HeadlessContext {
public:
    /// Throws GpuError.
    HeadlessContext();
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
