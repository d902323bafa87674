/*
 * Handle translates each SDL event into touches, scrolling, keys or text, with positions turned
 * into screen points by the ScreenFit. Ctrl with the wheel opens a Pinch whose movement is only
 * stored there; Update lets it out frame by frame and ends it after a pause. Update also keeps
 * SDL's text input in step with the area being edited.
 */
#include "platform/desktop/window/WindowInput.h"

#include <cmath>
#include <memory>

#include <SDL_clipboard.h>
#include <SDL_events.h>

#include "engine/core/Time.h"
#include "engine/ui/input/Input.h"

namespace Vorn {
namespace {

constexpr int MouseFinger = -1;
constexpr float PinchPerNotch = 1.1F;
constexpr double PinchLingerSeconds = 0.3;

constexpr std::pair<SDL_Keycode, EditKey> EditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_UP, EditKey::Up},         {SDLK_DOWN, EditKey::Down},
    {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},       {SDLK_RETURN, EditKey::Enter},
    {SDLK_KP_ENTER, EditKey::Enter},
};

/// A copy of a text that SDL has handed over.
std::string Take(char* text) {
    // Freed on return, after the result has been copied from it.
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, const ScreenFit& fit) {
    Input& input = Input::Instance();
    // Half a unit leads to the middle of the window point instead of its corner.
    const auto at = [&fit](int x, int y) { return fit.ToScreen(Vec2(x, y) + 0.5F); };
    // Dropping the top bit keeps the number from being negative, and so apart from the mouse and
    // the Pinch, which use negative ones.
    const auto finger = [&event] { return static_cast<int>(event.tfinger.fingerId & 0x7FFF'FFFF); };
    // SDL gives finger positions as fractions of the window, from 0 to 1.
    const auto fingerPoint = [&] { return fit.ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * fit.window); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(MouseFinger, at(event.button.x, event.button.y), fit);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) input.TouchMove(MouseFinger, at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.TouchUp(MouseFinger, at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: Turn(event.wheel, at(event.wheel.mouseX, event.wheel.mouseY)); break;
        case SDL_FINGERDOWN: Press(finger(), fingerPoint(), fit); break;
        case SDL_FINGERMOTION: input.TouchMove(finger(), fingerPoint()); break;
        case SDL_FINGERUP: input.TouchUp(finger(), fingerPoint()); break;
        case SDL_KEYDOWN: PressKey(event.key); break;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        case SDL_TEXTEDITING: input.Compose(event.edit.text); break;
        // The extended event's text is allocated by SDL and must be freed by the receiver, unlike
        // the array inside the plain one.
        case SDL_TEXTEDITING_EXT: input.Compose(Take(event.editExt.text)); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelTouches();
            break;
        default: break;
    }
}

void WindowInput::Update(const ScreenFit& fit) {
    if (_pinch) {
        // Half of the rest is applied each frame. One notch gives exponents 0.5, 0.25, 0.125 and
        // so on, which add up to 1, so the gap grows towards 1.1 times its size.
        _pinchToCome /= 2;
        _pinch->Spread(std::pow(PinchPerNotch, _pinchToCome));
        if (Time::RealNow() > _pinchEnds) EndPinch();
    }

    const std::optional<Rect> area = Input::Instance().TextInputArea();
    if (area == _textArea) return;
    if (area) {
        // Window y runs downwards, so the area's top edge has the smaller y and becomes the
        // rectangle's origin.
        const Int2 lower = fit.ToWindow(area->Min()), upper = fit.ToWindow(area->Max());
        const SDL_Rect clear{lower.x, upper.y, upper.x - lower.x, lower.y - upper.y};
        // Started only when editing begins; an area that merely moves needs just the new
        // rectangle.
        if (!_textArea) SDL_StartTextInput();
        SDL_SetTextInputRect(&clear);
    } else {
        SDL_StopTextInput();
    }
    _textArea = area;
}

void WindowInput::Press(int finger, Vec2 point, const ScreenFit& fit) {
    // Has to precede TouchDown, because lifting the pinch cancels touches and would take the new
    // one with it.
    EndPinch();
    // A press on the bars around the fitted screen is ignored.
    if (Rect::Between({}, fit.screen).Contains(point)) Input::Instance().TouchDown(finger, point);
}

void WindowInput::Turn(const SDL_MouseWheelEvent& wheel, Vec2 point) {
    if (!(SDL_GetModState() & KMOD_CTRL)) return Input::Instance().Wheel(point, {wheel.preciseX, wheel.preciseY});
    if (!_pinch) {
        // No pinch starts during a real touch, which would become mixed up with the made-up
        // fingers.
        if (Input::Instance().TouchCount() > 0) return;
        _pinch.emplace(point);
        _pinchToCome = 0;
    }
    _pinchToCome += wheel.preciseY;
    // Each further notch puts off the end, so a steady turn stays one gesture.
    _pinchEnds = Time::RealNow() + PinchLingerSeconds;
}

void WindowInput::EndPinch() {
    if (_pinch) _pinch->Lift();
    _pinch.reset();
}

void WindowInput::PressKey(const SDL_KeyboardEvent& key) {
    Input& input = Input::Instance();
    const SDL_Keycode code = key.keysym.sym;
    // A layout without Latin letters has no V, so there the key's place counts.
    const bool isV = code == SDLK_v || (code > SDLK_DELETE && key.keysym.scancode == SDL_SCANCODE_V);
    // Holding Escape counts as one press, whereas the editing keys below do repeat.
    if (code == SDLK_ESCAPE && !key.repeat) input.PressBack();
    if (isV && (key.keysym.mod & KMOD_CTRL) && input.GetTextReceiver()) input.TypeText(Take(SDL_GetClipboardText()));
    for (const auto& [editCode, editKey] : EditKeys) {
        if (code == editCode) input.PressKey(editKey);
    }
}

}  // namespace Vorn
