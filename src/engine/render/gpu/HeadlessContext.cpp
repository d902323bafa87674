/*
 * Makes a surfaceless context through EGL and lends it to a thread. Acquire notes the binding it
 * displaces and Release restores it; there is room for one such binding, so the two calls belong
 * in pairs on the same thread.
 */
#include "engine/render/gpu/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/gpu/Gpu.h"

namespace Vorn {

HeadlessContext::HeadlessContext() {
    // The display is never terminated: the whole process shares it, and loading the driver again would be slow.
    _own.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (_own.display && eglInitialize(_own.display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        _own.context = eglCreateContext(_own.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    // The context stays null if any step above failed, so this one check covers them all.
    if (!_own.context) throw GpuError("OpenGL ES 3 is not available: no context could be made without a display");
}

HeadlessContext::~HeadlessContext() {
    Release();
    eglDestroyContext(_own.display, _own.context);
}

bool HeadlessContext::Acquire() {
    // Returning early also keeps _previous from being overwritten with this very context.
    if (eglGetCurrentContext() == _own.context) return true;
    _previous = {eglGetCurrentDisplay(), eglGetCurrentContext(), eglGetCurrentSurface(EGL_DRAW)};
    return eglMakeCurrent(_own.display, EGL_NO_SURFACE, EGL_NO_SURFACE, _own.context);
}

void HeadlessContext::Release() {
    // Does nothing where another context is current, so the destructor can call it in any case.
    if (eglGetCurrentContext() != _own.context) return;
    eglMakeCurrent(_own.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // If there was none before, the thread is left without a context.
    if (_previous.context) eglMakeCurrent(_previous.display, _previous.surface, _previous.surface, _previous.context);
}

}  // namespace Vorn
