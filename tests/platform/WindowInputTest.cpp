/*
 * Feeds hand-made SDL events to WindowInput and checks the touches, wheel turns and back key that
 * come out of Input. An event passes through Handle, then Update, then a frame, and listeners
 * record presses and wheel turns in screen coordinates.
 */
#include <SDL_events.h>
#include <SDL_keyboard.h>

#include "engine/core/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/ui/input/Input.h"
#include "platform/desktop/window/WindowInput.h"
#include "support/EngineTest.h"

namespace Vorn {
namespace {

/// A screen of 360 x 640 at half its size, between black bars 90 wide.
constexpr ScreenFit Fit{.screen = {360, 640}, .window = {360, 320}, .pixels = {360, 320}};

class WindowInputTest : public EngineTest {
protected:
    WindowInputTest() {
        Engine::Start();
        Screen::Instance().size = Fit.screen;
        Input& input = Input::Instance();
        input.Pressed.Connect(&input, [this](const Touch& touch) { pressed.push_back(touch.position); });
        input.Wheeled.Connect(&input, [this](Vec2 point, Vec2 notches) { wheeled.emplace_back(point, notches); });
    }
    // SDL keeps the modifier state for the whole process, so a Ctrl set here would carry over into
    // the next test.
    ~WindowInputTest() override { SDL_SetModState(KMOD_NONE); }

    // Update runs even for an empty event, so Send({}) simply lets one frame pass.
    void Send(SDL_Event event) {
        _window.Handle(event, Fit);
        _window.Update(Fit);
        Frames();
    }
    void Click(int x, int y) {
        SDL_Event event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
        Send(event);
        // SDL_Event is a union whose type overlaps the button's own, so the release keeps the
        // button and position of the press.
        event.type = SDL_MOUSEBUTTONUP;
        Send(event);
    }
    void Turn(float notches, int x, int y) {
        Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches, .mouseX = x, .mouseY = y}});
    }

    std::vector<Vec2> pressed;
    std::vector<std::pair<Vec2, Vec2>> wheeled;

private:
    WindowInput _window;
};

TEST_F(WindowInputTest, TheLeftButtonIsAFingerOnTheScreenAndNotOnTheBars) {
    Click(225, 15);
    Click(30, 30);
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 180, .y = 160}});
    // Positions are taken at the middle of a window pixel: (225.5 - 90) * 2 = 271 and 640 - 15.5 *
    // 2 = 609. It is still the last press, so neither the bar nor the right button added one.
    EXPECT_EQ(pressed.back(), Vec2(271, 609));
}

TEST_F(WindowInputTest, TheWheelScrollsWhereThePointerIsAndWithCtrlPinchesThere) {
    Turn(-1, 180, 160);
    ASSERT_EQ(wheeled.size(), 1U);
    EXPECT_EQ(wheeled[0].first, Vec2(181, 319));
    EXPECT_EQ(wheeled[0].second, Vec2(0, -1));

    SDL_SetModState(KMOD_LCTRL);
    Turn(1, 180, 160);
    for (int frame = 0; frame < 8; ++frame) Send({});
    const std::vector<Touch>& fingers = Input::Instance().Touches();
    ASSERT_EQ(fingers.size(), 2U) << "they stay down while more notches may come";
    // One notch widens the gap from 120 by a tenth, to 132, and the empty frames give the fingers
    // time to get there. The wheel listener hears nothing of it.
    EXPECT_NEAR(glm::distance(fingers[0].position, fingers[1].position), 120 * 1.1F, 0.5F);
    EXPECT_EQ(wheeled.size(), 1U);
    EXPECT_EQ(pressed.at(0), Vec2(181, 319)) << "one finger lands where the pointer is";

    // Soon after the last notch they lift, and a click ends a pinch at once and is a click of its own.
    Seconds(0.3F);
    Send({});
    EXPECT_EQ(Input::Instance().TouchCount(), 0);
    Turn(1, 180, 160);
    Click(225, 15);
    EXPECT_EQ(Input::Instance().TouchCount(), 0);
    EXPECT_EQ(pressed.back(), Vec2(271, 609));
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyOncePerPress) {
    SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    Send(escape);
    EXPECT_TRUE(Input::Instance().BackPressed());
    // SDL marks key events that come from holding a key with a nonzero `repeat`.
    escape.key.repeat = 1;
    Send(escape);
    EXPECT_FALSE(Input::Instance().BackPressed()) << "a key held down repeats, and a back key must not";
}

}  // namespace
}  // namespace Vorn
