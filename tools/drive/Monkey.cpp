/*
 * Plays the game with random gestures and throws at the first fault it finds. Play alternates Act,
 * which picks and performs something, with Inspect, which checks the screen rules and refreshes
 * _reachable for the next aim. Aim draws controls from that list, favouring kinds with few tries
 * in _triesByKind, and Note keeps the latest gestures for the message that Fail throws. A game
 * that has quit is restarted and the play goes on.
 */
#include "drive/Monkey.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/ranges.h>

#include "data/tables/lookups/LanguageUtility.h"
#include "drive/Gestures.h"
#include "drive/ScreenRules.h"
#include "drive/ScreenView.h"
#include "drive/SteppedGame.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/ui/input/Input.h"
#include "framework/scenes/SceneBase.h"
#include "framework/ui/message/MessageBox.h"

namespace Vorn {
namespace {

constexpr const char* Phrases[] = {
    "Hello!", "안녕하세요", "สวัสดีจ้ะ",         "你好 😀",
    " ",      "\n",         "{0} %s <b>\"\\", "Far too long a text for any of these little fields to hold it all",
};

constexpr std::size_t TrailLength = 16;
/// Gestures with a popup open, after which it leans on the back key, and after which it gives up.
constexpr int Homesick = 300, Lost = 1500;
/// No transition takes longer.
constexpr double SettlingSeconds = 3;
constexpr int BlankSeconds = 60;
/// A capture takes as long as this many other gestures, so what leads to one is tried less often.
constexpr int CaptureCost = 60;
// Differs from the finger that Gestures uses, so a touch from Fumble or InterruptDrag has an
// identity of its own.
constexpr int SpareFinger = 7;

/// The cells of a list are one kind, or they would crowd out the button beside it.
std::string KindOf(const ScreenQuery::Control& control) {
    std::string kind = control.name;
    std::erase_if(kind, [](unsigned char letter) { return std::isdigit(letter); });
    return fmt::format("{} {}", kind, control.calls);
}

bool HasPopUp() { return SceneBase::Current() && !SceneBase::Current()->PopUpNames().empty(); }
bool IsAsked() { return MessageBox::Instance() && MessageBox::Instance()->IsOpen(); }

bool IsAskedToQuit() {
    return IsAsked() &&
           std::ranges::count(ScreenQuery::VisibleTexts(), LanguageUtility::GetDescription("OPTION_MSG_LOG_OUT")) > 0;
}

}  // namespace

int Monkey::Play(SteppedGame& game, int actions) {
    // Errors logged before this play are not held against it.
    const int errors = Log::ErrorCount();
    int restarts = 0;
    if (game.IsRunning()) _reachable = ScreenQuery::ReachableControls();
    for (int action = 0; action < actions; ++action) {
        if (game.IsRunning()) Act(game);
        if (game.IsRunning()) Inspect(game);
        // Checked after a quit as well, so an error logged on the way out is not lost to the
        // restart.
        if (Log::ErrorCount() != errors) Fail(game, "an error was logged");
        if (game.IsRunning()) continue;
        game.Restart();
        // These controls belong to the game that has ended; with the list empty, Aim falls back to
        // any point.
        _reachable.clear();
        ++restarts;
    }
    return restarts;
}

void Monkey::Act(SteppedGame& game) {
    if (Input::Instance().GetTextReceiver() && !OneIn(3)) return Type(game);
    if (IsAskedToQuit() && !OneIn(2000)) return Back(game);  // A restart would hide what builds up over time.
    if (OneIn(12)) Fumble();
    if (OneIn(200)) Rendering::DrawOffscreen();

    // Once popups have been open for more than 300 actions the back key comes up every second time
    // on average, instead of once in 25.
    if (OneIn(_actionsAway > Homesick ? 2 : 25)) return Back(game);
    if (OneIn(_reachable.empty() ? 2 : 8)) {
        // Mostly 0.1 to 0.8 seconds, and one time in ten up to 6.
        const double seconds = 0.1 * (1 + Below(OneIn(10) ? 60 : 8));
        Note(fmt::format("wait {:.1f}", seconds));
        return game.Wait(seconds);
    }

    if (OneIn(40)) return InterruptDrag(game);

    // One roll decides both the name that Aim notes and the gesture done, so both ladders must
    // keep the same limits. A roll of 90 is noted as a drag and performed as one.
    const int roll = Below(100);
    const Vec2 point = Aim(roll < 86 ? "tap" : roll < 93 ? "drag" : roll < 97 ? "fling" : "pinch");
    if (roll < 86) return Gestures::Tap(game, point);
    if (roll < 93) return Gestures::Drag(game, point, AnyPoint());
    if (roll < 97) return Gestures::Fling(game, point, AnyPoint());
    // Factors run from 0.25 to 3 in steps of a quarter.
    Gestures::PinchBy(game, point, 0.25F * static_cast<float>(1 + Below(12)));
}

void Monkey::Back(SteppedGame& game) {
    Note("back");
    Gestures::Back(game);
}

// May leave a composition open and presses a random run of edit keys, none half the time, before
// the text goes in. Keys are drawn from 0 through Enter, so one with a value above Enter would not
// be tried.
void Monkey::Type(SteppedGame& game) {
    Note("type");
    if (OneIn(3)) Input::Instance().Compose(Phrases[Below(std::size(Phrases))]);
    while (OneIn(2)) Input::Instance().PressKey(static_cast<EditKey>(Below(static_cast<int>(EditKey::Enter) + 1)));
    Gestures::TypeText(game, Phrases[Below(std::size(Phrases))]);
}

void Monkey::InterruptDrag(SteppedGame& game) {
    const Vec2 from = Aim("hold");
    Input::Instance().TouchDown(SpareFinger, from);
    Input::Instance().TouchMove(SpareFinger, OneIn(2) ? from : AnyPoint());
    for (int keys = Below(4); keys > 0; --keys) Back(game);
    game.Frames(Below(20));
    // The keys or frames may have ended the game; then the finger is not lifted.
    if (!game.IsRunning()) return;

    if (OneIn(4)) Input::Instance().CancelTouches();
    // Sent even after CancelTouches, so the game also meets a lift for a touch it has already
    // dropped.
    Input::Instance().TouchUp(SpareFinger, OneIn(2) ? from : AnyPoint());
    game.Step();
}

void Monkey::Fumble() {
    Input& input = Input::Instance();
    const int roll = Below(10);
    if (roll < 6) {
        const Vec2 point = Aim("at once tap");
        input.TouchDown(SpareFinger, point);
        input.TouchUp(SpareFinger, point);
    } else if (roll < 8) {
        Note("at once back");
        input.PressBack();
    } else {
        // Each axis gets -4 to 4.
        input.Wheel(Aim("at once wheel"), Vec2{Below(9), Below(9)} - 4.0F);
    }
}

void Monkey::Inspect(SteppedGame& game) {
    // Taken and cleared, so a gesture is charged for a capture once at most.
    int* tries = std::exchange(_lastTries, nullptr);
    if (tries && Input::Instance().IsBlocked()) *tries += CaptureCost;

    // A breach may be a passing state, so it counts only if one is still found after the settling
    // time.
    if (!ScreenRules::FindBreach().empty()) {
        game.Wait(SettlingSeconds);
        if (!game.IsRunning()) return;
        if (const std::string breach = ScreenRules::FindBreach(); !breach.empty()) Fail(game, breach);
    }

    _reachable = ScreenQuery::ReachableControls();
    if (_reachable.empty() && OneIn(10)) {
        // Each turn waits a second. Through second 30 it just waits, from 31 it presses back
        // first, and at 60 it gives up.
        for (int second = 0; _reachable.empty(); ++second) {
            if (second == BlankSeconds) Fail(game, "nothing can be reached, and the back key does not help");
            if (second > BlankSeconds / 2) Gestures::Back(game);
            game.Wait(1);
            if (!game.IsRunning()) return;
            _reachable = ScreenQuery::ReachableControls();
        }
    }

    // Back to 0 as soon as no popup is open and something can be reached.
    _actionsAway = HasPopUp() || _reachable.empty() ? _actionsAway + 1 : 0;
    if (_actionsAway > Lost) Fail(game, "the popups cannot be closed");
}

void Monkey::Note(std::string gesture) {
    _trail.push_back(std::move(gesture));
    if (_trail.size() > TrailLength) _trail.pop_front();
}

void Monkey::Fail(const SteppedGame& game, const std::string& fault) const {
    const ScreenView view = game.IsRunning() ? ScreenView::Now() : ScreenView();
    throw std::runtime_error(
        fmt::format("{}; popups: {}; after: {}", fault, fmt::join(view.popups, " "), fmt::join(_trail, ", ")));
}

Vec2 Monkey::AnyPoint() {
    const Int2 size = Screen::Instance().size;
    // The centre of a random pixel. Braces evaluate from left to right, so a seed gives the same x
    // and y everywhere.
    return Vec2{Below(size.x), Below(size.y)} + 0.5F;
}

Vec2 Monkey::Aim(const std::string& gesture) {
    if (_reachable.empty() || OneIn(16)) {
        const Vec2 point = AnyPoint();
        Note(fmt::format("{} {} {}", gesture, ScreenView::PixelOf(point).x, ScreenView::PixelOf(point).y));
        return point;
    }

    std::map<std::string, std::vector<const Control*>> kinds;
    const std::string question = IsAsked() ? _lastKind : "";  // Each question's answers are kinds of their own.
    for (const Control& control : _reachable) kinds[question + KindOf(control)].push_back(&control);
    std::vector<double> weights;
    // An untried kind weighs 1, one tried 3 times 0.5, one tried 99 times 0.1. The weights follow
    // the order of the map, so the drawn index leads to the matching kind below.
    for (const auto& [kind, controls] : kinds) weights.push_back(1 / std::sqrt(1.0 + _triesByKind[kind]));
    const auto& [kind, controls] =
        *std::next(kinds.begin(), std::discrete_distribution(weights.begin(), weights.end())(_random));

    const Control& control = *controls[Below(controls.size())];
    // Inspect uses the pointer after the gesture; map entries stay in place when others are added.
    _lastTries = &++_triesByKind[kind];
    // Kept unchanged while a question is open, so it still names the control that was aimed at
    // before the question, and its answers are counted under that.
    if (!IsAsked()) _lastKind = kind;
    if (gesture == "tap") _touched.insert(control.calls.begin(), control.calls.end());
    Note(gesture + " " + control.name);
    return control.at;
}

}  // namespace Vorn
