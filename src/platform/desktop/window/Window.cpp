#include "platform/desktop/window/Window.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <EGL/egl.h>
#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/image/Bitmap.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/HeapTrim.h"
#include "engine/scene/World.h"

namespace Vorn {
namespace {

/// Screens grow in quarters, which keeps their sides whole.
constexpr float ZoomStep = 0.25F;
constexpr std::size_t LongestProblemLine = 60;

[[noreturn]] void Fail(const std::string& problem) { throw std::runtime_error(problem + ": " + SDL_GetError()); }

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// A window for that screen which the display has room for.
Int2 OpeningSize(Vec2 screen, bool mayGrow) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
    const float room = std::min(static_cast<float>(usable.w) / screen.x, static_cast<float>(usable.h) / screen.y);
    const float roomWithFrame = room * 0.92F;
    if (room < 1) return glm::round(screen * roomWithFrame);
    return screen * (mayGrow ? std::max(std::floor(roomWithFrame / ZoomStep) * ZoomStep, 1.0F) : 1);
}

bool IsAboutFocus(Uint8 windowEvent) {
    return windowEvent == SDL_WINDOWEVENT_ENTER || windowEvent == SDL_WINDOWEVENT_LEAVE ||
           windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED || windowEvent == SDL_WINDOWEVENT_FOCUS_LOST ||
           windowEvent == SDL_WINDOWEVENT_TAKE_FOCUS;
}

/// Asks the current EGL surface to keep its pixels across a swap, and says whether it does. A software driver then
/// copies only the tiles that changed into the window, where it would otherwise copy the whole screen at each frame.
bool KeepPixelsAcrossSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

/// SDL's video, on a display that somebody can see.
class Window::Video {
public:
    Video() {
        // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
        const bool wayland = IsSet("WAYLAND_DISPLAY");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Window::Window(const std::string& title, std::optional<Int2> screenSize)
    : _video(std::make_unique<Video>()),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext),
      _screenSize(screenSize.value_or(Screen().size)) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const Int2 size = OpeningSize(_screenSize, !screenSize);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("this display has no OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    _keepsPixels = KeepPixelsAcrossSwaps();
    SDL_SetWindowMinimumSize(_window.get(), size.x / 4, size.y / 4);
    SDL_StopTextInput();

    if (!screenSize) {
        const float zoom = std::ceil(Fit().pixels.y / static_cast<float>(_screenSize.y) / ZoomStep) * ZoomStep;
        _screenSize = Vec2(_screenSize) * std::max(zoom, 1.0F);
    }
}

Window::~Window() = default;

void Window::ShowProblem(const std::string& title, const std::string& reason) {
    // The box is as wide as its longest line, which a long reason would carry off the screen.
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < reason.size(); ++at) {
        const bool full = reason[at] == ' ' && at - lineStart >= LongestProblemLine;
        lines += full || reason[at] == '\n' ? '\n' : reason[at];
        if (full || reason[at] == '\n') lineStart = at + 1;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Run() {
    FramePacer pacer;
    HeapTrim heap;
    while (!World::Instance().IsQuitting()) {
        const float seconds = pacer.WaitForFrame();
        HandleEvents();
        if (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
            Engine::Step(seconds);
        } else if (Engine::StepAndDraw(seconds, Fit().Viewport(), std::exchange(_mustDraw, false), _keepsPixels)) {
            SDL_GL_SwapWindow(_window.get());
        }
        heap.BetweenFrames();
    }
}

ScreenFit Window::Fit() const {
    Int2 window, pixels;
    SDL_GetWindowSize(_window.get(), &window.x, &window.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return {_screenSize, window, pixels};
}

void Window::HandleEvents() {
    SDL_PumpEvents();
    const ScreenFit fit = Fit();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) World::Instance().Quit();
        // Whatever else happens to the window may have cost it its pixels, which a still screen would not mend.
        if (event.type == SDL_WINDOWEVENT) _mustDraw |= !IsAboutFocus(event.window.event);
        _input.Handle(event, fit);
    }
    _input.Update(fit);
}

}  // namespace Vorn
