#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace Vorn {

class GlObjects;
class HeadlessContext;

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
    /// Before the process makes its first context, window's or headless: has a software driver work with a few threads
    /// unless the environment says how many.
    static void ChooseDriverThreads();
    /// Throws GpuError. A headless context is left current on this thread.
    explicit Gpu(Context context = Context::Headless);
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Moves a headless context between threads: release it on one, then acquire it on the next.
    void Acquire();
    void Release();

    int MaxTextureSize() const { return _maxTextureSize; }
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

    std::unique_ptr<HeadlessContext> _headless;
    std::shared_ptr<GlObjects> _objects;
    int _maxTextureSize = 0;
    int _openCalls = 0;
    std::chrono::duration<double> _timeInGl{};
};

}  // namespace Vorn
