#pragma once

#include <optional>

#include "platform/desktop/window/Pinch.h"
#include "platform/desktop/window/ScreenFit.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseWheelEvent;

namespace Vorn {

/// Feeds a window's events to the Input as a phone's: the left button is a finger, the wheel scrolls and with Ctrl
/// pinches, Escape is the back key, and the keyboard serves whatever text is being edited.
class WindowInput {
public:
    void Handle(const SDL_Event& event, const ScreenFit& fit);
    /// Once a frame, after the events.
    void Update(const ScreenFit& fit);

private:
    void Press(int finger, Vec2 point, const ScreenFit& fit);
    void Turn(const SDL_MouseWheelEvent& wheel, Vec2 point);
    void EndPinch();
    static void PressKey(const SDL_KeyboardEvent& key);

    std::optional<Pinch> _pinch;
    float _pinchToCome = 0;  // In notches; let out over a few frames, as fingers would move.
    double _pinchEnds = 0;
    std::optional<Rect> _textArea;
};

}  // namespace Vorn
