#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/window/WindowInput.h"

struct SDL_Window;

namespace Vorn {

class Bitmap;

/// The desktop window with its OpenGL ES 3 context, which is current from the start. It has to outlive the Runtime.
class Window {
public:
    /// With no size given, the screen is 720 x 1280, or more on a display that has the pixels. Throws
    /// std::runtime_error, with a line for the player, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, std::optional<Int2> screenSize);
    ~Window();

    /// Shows a reason why the game cannot start in a window of its own, and waits for it to be closed: for a player
    /// who started it from a menu, with no terminal to read standard error in. Where there is no display, it does
    /// nothing.
    static void ShowProblem(const std::string& title, const std::string& reason);

    /// The size of the game's screen, which stays the same however the window is resized.
    Int2 ScreenSize() const { return _screenSize; }
    void SetIcon(const Bitmap& icon);

    /// Runs frames until the window is closed or the world quits. While it is minimised, or the screen is still,
    /// nothing is drawn.
    void Run();

private:
    class Video;

    ScreenFit Fit() const;
    void HandleEvents();

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    Int2 _screenSize;
    WindowInput _input;
    bool _mustDraw = true;
    bool _keepsPixels = false;  // Across a swap, so that a frame need give it only what changed.
};

}  // namespace Vorn
