#include "drive/Gestures.h"

#include <cmath>

#include "drive/SteppedGame.h"
#include "engine/ui/input/Input.h"
#include "platform/desktop/window/Pinch.h"

namespace Vorn::Gestures {
namespace {

constexpr int Finger = 0;
constexpr int MovingFrames = 16;
constexpr int RestingFrames = 10;
/// One for the event, and one for what its handler has put off to the next frame.
constexpr int AnsweringFrames = 2;

/// Feeds the Input and steps, unless the game has quit in mid-gesture.
template <class Feed>
void Then(SteppedGame& game, int frames, Feed feed) {
    if (!game.IsRunning()) return;
    feed(Input::Instance());
    game.Frames(frames);
}

void Stroke(SteppedGame& game, Vec2 from, Vec2 to, int restingFrames) {
    Then(game, 1, [&](Input& input) { input.TouchDown(Finger, from); });
    for (int frame = 1; frame <= MovingFrames; ++frame) {
        const Vec2 point = glm::mix(from, to, static_cast<float>(frame) / MovingFrames);
        Then(game, 1, [&](Input& input) { input.TouchMove(Finger, point); });
    }
    game.Frames(restingFrames);
    Then(game, AnsweringFrames, [&](Input& input) { input.TouchUp(Finger, to); });
}

}  // namespace

void Tap(SteppedGame& game, Vec2 point) {
    // Down and up within one frame: a control that is still sliding in cannot move out from under the finger.
    Then(game, AnsweringFrames, [&](Input& input) {
        input.TouchDown(Finger, point);
        input.TouchUp(Finger, point);
    });
}

void Drag(SteppedGame& game, Vec2 from, Vec2 to) { Stroke(game, from, to, RestingFrames); }

void Fling(SteppedGame& game, Vec2 from, Vec2 to) { Stroke(game, from, to, 0); }

void PinchBy(SteppedGame& game, Vec2 point, float factor) {
    Pinch pinch(point);
    game.Step();
    for (int frame = 0; frame < MovingFrames; ++frame) {
        Then(game, 1, [&](Input&) { pinch.Spread(std::pow(factor, 1.0F / MovingFrames)); });
    }
    Then(game, AnsweringFrames, [&](Input&) { pinch.Lift(); });
}

void TypeText(SteppedGame& game, std::string text) {
    Then(game, AnsweringFrames, [&](Input& input) { input.TypeText(std::move(text)); });
}

void Back(SteppedGame& game) {
    Then(game, AnsweringFrames, [](Input& input) { input.PressBack(); });
}

}  // namespace Vorn::Gestures
