#include "engine/render/gpu/Gpu.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include <GLES3/gl3.h>

#include "engine/core/FrameJournal.h"
#include "engine/render/gpu/GlObject.h"
#include "engine/render/gpu/HeadlessContext.h"

namespace Vorn {

void Gpu::ChooseDriverThreads() {
    // A frame paints a few dolls and the tiles around them, and the software driver hands each piece of it to every
    // one of its threads, one to a core by default. Past four, they cost more in handing the work about than they save,
    // and a room that only breathes keeps every core of a large machine busy.
    constexpr unsigned MostThreads = 4;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, MostThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

Gpu::Gpu(Context context) : _objects(std::make_shared<GlObjects>()) {
    if (context == Context::Headless) _headless = std::make_unique<HeadlessContext>();
    Acquire();
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    if (version < 3) throw GpuError("OpenGL ES 3 is not available: the graphics driver is too old");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Everything is premultiplied.
}

Gpu::~Gpu() {
    if (_headless) _headless->Acquire();
    _objects.reset();
}

void Gpu::Acquire() {
    if (_headless && !_headless->Acquire()) throw GpuError("OpenGL ES 3 is not available: its context cannot be used");
}

void Gpu::Release() {
    if (_headless) _headless->Release();
}

void Gpu::Finish() {
    const FrameJournal::Note note("wait for the driver");
    const Calls calls(*this);
    glFinish();
}

Gpu::Calls::Calls(Gpu& gpu) : _gpu(gpu) { ++_gpu._openCalls; }

Gpu::Calls::~Calls() {
    if (--_gpu._openCalls == 0) _gpu._timeInGl += std::chrono::steady_clock::now() - _start;
}

}  // namespace Vorn
