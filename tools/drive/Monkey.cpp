#include "drive/Monkey.h"

#include "drive/Gestures.h"
#include "drive/SteppedGame.h"
#include "engine/core/Screen.h"
#include "engine/ui/ScreenQuery.h"
#include "engine/ui/input/Input.h"

namespace Vorn {
namespace {

constexpr const char* Phrases[] = {
    "Hello!",
    "안녕하세요",
    "สวัสดีจ้ะ",
    "你好 😀",
    " ",
    "{0} %s <b>\"\\",
    "Far too long a text for any of these little fields to hold it all",
};

}  // namespace

int Monkey::Play(SteppedGame& game, int actions) {
    int restarts = 0;
    for (int action = 0; action < actions; ++action) {
        Act(game);
        if (game.IsRunning()) continue;
        game.Restart();
        ++restarts;
    }
    return restarts;
}

void Monkey::Act(SteppedGame& game) {
    if (!game.IsRunning()) return;
    if (Input::Instance().GetTextReceiver() && Below(2) == 0) {
        return Gestures::TypeText(game, Phrases[Below(std::size(Phrases))]);
    }

    const int roll = Below(100);
    if (roll < 14) return game.Wait(0.1 * (1 + Below(15)));
    if (roll < 20) return Gestures::Back(game);
    const Vec2 point = roll < 26 ? AnyPoint() : AnyControl();
    if (roll < 84) return Gestures::Tap(game, point);
    if (roll < 92) return Gestures::Drag(game, point, AnyPoint());
    if (roll < 96) return Gestures::Fling(game, point, AnyPoint());
    Gestures::PinchBy(game, point, 0.25F * static_cast<float>(1 + Below(12)));
}

Vec2 Monkey::AnyPoint() {
    const Int2 size = Screen::Instance().size;
    return Vec2{Below(size.x), Below(size.y)} + 0.5F;
}

Vec2 Monkey::AnyControl() {
    const auto controls = ScreenQuery::ReachableControls();
    return controls.empty() ? AnyPoint() : controls[Below(controls.size())].at;
}

}  // namespace Vorn
