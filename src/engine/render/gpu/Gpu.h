#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/render/gpu/HeadlessContext.h"

namespace Vorn {

class GlObjects;

/// There is no OpenGL ES 3. The text is one line that a player can be shown.
class GpuError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An OpenGL ES 3.0 context and the owner of everything made in it. Whatever outlives it is harmlessly empty.
///
/// The first drawing makes a headless one, so a run that never draws pays nothing. A window makes its own context
/// current, keeps it until the Runtime has ended, and says so before anything is drawn:
///
///     Runtime::Provide<Gpu>(std::make_shared<Gpu>(Gpu::Context::Current));
class Gpu {
public:
    enum class Context { Headless, Current };

    static Gpu& Instance() { return Runtime::Get<Gpu>(); }
    /// Throws GpuError. A headless context is left current on this thread.
    explicit Gpu(Context context = Context::Headless);
    /// A headless one, current on this thread, that shares its textures, buffers and programs with `peer`, which
    /// HeadlessContext::Current() gave on another thread. Throws GpuError.
    explicit Gpu(HeadlessContext::Peer peer);
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Moves a headless context between threads: release it on one, then acquire it on the next.
    void Acquire();
    void Release();

    int MaxTextureSize() const { return _maxTextureSize; }
    /// Whether the driver draws on the processor, and so works out each triangle on the thread that draws it.
    bool IsSoftware() const { return _software; }
    /// Waits until all drawing is done.
    void Finish();

    /// The time spent so far in the stretches of code that do nothing but call GL.
    double SecondsInGl() const { return _timeInGl.count(); }

    /// Marks such a stretch. They may nest.
    class Calls {
    public:
        explicit Calls(Gpu& gpu);
        ~Calls();
        Calls(const Calls&) = delete;
        Calls& operator=(const Calls&) = delete;

    private:
        Gpu& _gpu;
        std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    };

private:
    friend class GlObject;

    void Begin();

    std::unique_ptr<HeadlessContext> _headless;
    std::shared_ptr<GlObjects> _objects;
    int _maxTextureSize = 0;
    bool _software = false;
    int _openCalls = 0;
    std::chrono::duration<double> _timeInGl{};
};

}  // namespace Vorn
