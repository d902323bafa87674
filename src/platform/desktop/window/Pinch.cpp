/*
 * Plays a two-finger gesture into the Input by moving both fingers evenly about a fixed middle.
 */
#include "platform/desktop/window/Pinch.h"

#include "engine/core/Screen.h"
#include "engine/ui/input/Input.h"

namespace Vorn {
namespace {

// Apart from the mouse's number and from those of real fingers.
constexpr int FirstFinger = -2;
constexpr int SecondFinger = -3;

}  // namespace

Pinch::Pinch(Vec2 point) {
    const auto width = static_cast<float>(Screen::Instance().size.x);
    // The second finger goes towards the farther side, to stay on the screen. At width 720, a
    // point at x = 100 gives a reach of 120, the middle at 220 and the second finger at 340; x =
    // 600 gives -120, 480 and 360.
    _reach = point.x < width / 2 ? width / 6 : -width / 6;
    _middle = point + Vec2(_reach, 0);
    Input::Instance().TouchDown(FirstFinger, point);
    Input::Instance().TouchDown(SecondFinger, _middle + Vec2(_reach, 0));
}

void Pinch::Spread(float factor) {
    _reach *= factor;
    Input::Instance().TouchMove(FirstFinger, _middle - Vec2(_reach, 0));
    Input::Instance().TouchMove(SecondFinger, _middle + Vec2(_reach, 0));
}

void Pinch::Lift() { Input::Instance().CancelTouches(); }

}  // namespace Vorn
