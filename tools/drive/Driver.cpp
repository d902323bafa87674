/*
 * Turns one line of text into an action on the game and a map that tells how it went. Run takes
 * the first word as the command, finds its method in a table and hands it the remaining words; a
 * thrown exception becomes the error in the answer. Touch commands go through Gestures, while
 * commands such as online or pick just store a value in the game's Answers(). _answer is shared:
 * Run prepares it, the methods may add to it, and Run moves it out at the end.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "drive/Gestures.h"
#include "drive/ScreenView.h"
#include "engine/core/Files.h"
#include "engine/core/HeapBytes.h"
#include "engine/core/Screen.h"
#include "engine/image/Png.h"
#include "engine/render/Rendering.h"
#include "engine/ui/input/Input.h"

namespace Vorn {
namespace {

constexpr double LongestWait = 86'400;
constexpr double DefaultPatience = 30;
constexpr const char* HasQuit = "the game has quit";

/// Reads a pixel, counted from the top left, as a screen point. It may lie up to `margin` outside the screen.
Vec2 ReadPoint(Arguments& arguments, double margin = 0) {
    const Int2 size = Screen::Instance().size;
    // Subtracting from 0 gives a plain 0 when there is no margin; negating would give -0, which
    // the error message would print. x is read before y because each call takes a word off.
    const double x = arguments.Number(0 - margin, size.x + margin);
    const double y = arguments.Number(0 - margin, size.y + margin);
    const Vec2 pixel = glm::floor(Vec2(x, y));
    // Aims at the middle of the pixel and flips y, as screen points count from the bottom. On a
    // screen 100 high, pixel (10, 20) becomes (10.5, 79.5). ScreenView::PixelOf is the way back.
    return {pixel.x + 0.5F, static_cast<float>(size.y) - pixel.y - 0.5F};
}

[[noreturn]] void FailToReach(std::string_view problem) {
    const ScreenView view = ScreenView::Now();
    std::string names;
    // Each name brings its own leading space, as does " nothing", so the message has none after
    // its colon.
    for (const auto& control : view.controls) names += " " + control.name;
    throw std::runtime_error(
        fmt::format("{}; in reach in {}:{}", problem, view.scene, names.empty() ? " nothing" : names));
}

}  // namespace

// The table is static, so the returned reference stays valid. Entries marked true are refused by
// Run once the game has quit; restart and the scripted answers are not, so they can still prepare
// and start the next run.
const Driver::Command& Driver::Find(std::string_view name) {
    static constexpr Command Commands[] = {
        {"wait", &Driver::Wait},         {"frames", &Driver::Frames},         {"view", &Driver::View},
        {"tap", &Driver::Tap, true},     {"until", &Driver::Until, true},     {"drag", &Driver::Drag, true},
        {"pinch", &Driver::Pinch, true}, {"type", &Driver::Type, true},       {"back", &Driver::Back, true},
        {"shot", &Driver::Shot, true},   {"clock", &Driver::Clock},           {"online", &Driver::Online},
        {"signin", &Driver::SignIn},     {"permission", &Driver::Permission}, {"ad", &Driver::Ad},
        {"pick", &Driver::Pick},         {"restart", &Driver::Restart},       {"monkey", &Driver::PlayMonkey},
        {"opener", &Driver::Opener},
    };
    for (const Command& command : Commands) {
        if (command.name == name) return command;
    }
    throw std::invalid_argument(fmt::format("unknown command '{}'", name));
}

std::optional<Value> Driver::Run(std::string_view line) {
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    if (name.empty() || name.starts_with('#')) return std::nullopt;

    // The previous Run moved the map out, so it is built anew. What a command has set before it
    // throws stays in the answer beside the error.
    _answer = Value::Map();
    _answer.Set("ok", true);
    try {
        const Command& command = Find(name);
        if (command.needsRunningGame && !_game.IsRunning()) throw std::runtime_error(HasQuit);
        (this->*command.run)(arguments);
    } catch (const std::exception& error) {
        _answer.Set("ok", false);
        _answer.Set("error", error.what());
    }
    // Asked after the command, so it also tells of a quit that the command itself brought about.
    if (!_game.IsRunning()) _answer.Set("quit", true);
    return std::move(_answer);
}

void Driver::Wait(Arguments& arguments) {
    const double seconds = arguments.Number(0, LongestWait);
    arguments.End();
    _game.Wait(seconds);
}

void Driver::Frames(Arguments& arguments) {
    const int count = arguments.Count();
    arguments.End();
    _game.Frames(count);
}

void Driver::View(Arguments& arguments) {
    arguments.End();
    const Value view = (_game.IsRunning() ? ScreenView::Now() : ScreenView()).ToValue();
    // The view's members are laid directly into the answer, beside ok. After a quit they come from
    // an empty ScreenView.
    for (const auto& [key, value] : view.Members()) _answer.Set(key, value);
}

void Driver::Tap(Arguments& arguments) {
    // Must come before TrailingNumber, which would read "10 20" as control 20 of those named "10".
    if (arguments.IsPoint()) return Gestures::Tap(_game, ReadPoint(arguments));

    auto number = arguments.TrailingNumber();
    // Counts from 0: "Cell 2" means the third match, and a bare name the first. TrailingNumber
    // accepts a number like 1.5 or -1, which Count then refuses with an error.
    const std::size_t index = number ? number->Count() : 0;
    const std::string target = arguments.Rest();
    const auto controls = ScreenView::Find(target);
    if (controls.empty()) FailToReach(target + " cannot be reached");
    if (index >= controls.size()) FailToReach(fmt::format("only {} of {} can be reached", controls.size(), target));
    Gestures::Tap(_game, controls[index].at);
}

void Driver::Until(Arguments& arguments) {
    auto number = arguments.TrailingNumber();
    const double patience = number ? number->Number(0, LongestWait) : DefaultPatience;
    const std::string target = arguments.Rest();
    // Looks before it steps, so a target already in reach costs no time, even with a patience of
    // 0. The time waited is the sum of what Step returns, not the wall clock. The quit check comes
    // before the next look at the screen.
    for (double waited = 0; ScreenView::Find(target).empty();) {
        if (waited >= patience) FailToReach(fmt::format("{} could not be reached within {} s", target, patience));
        waited += _game.Step();
        if (!_game.IsRunning()) throw std::runtime_error(HasQuit);
    }
}

void Driver::Drag(Arguments& arguments) {
    constexpr double BeyondTheEdge = 10'000;
    const Vec2 from = ReadPoint(arguments);
    // The start must be on the screen, but the end may lie far outside it.
    const Vec2 to = ReadPoint(arguments, BeyondTheEdge);
    arguments.End();
    Gestures::Drag(_game, from, to);
}

void Driver::Pinch(Arguments& arguments) {
    const Vec2 point = ReadPoint(arguments);
    // The lower bound keeps the factor above 0. PinchBy takes its 16th root for the single frames,
    // and a negative factor would make that NaN.
    const double factor = arguments.Number(0.001, 1000);
    arguments.End();
    Gestures::PinchBy(_game, point, static_cast<float>(factor));
}

void Driver::Type(Arguments& arguments) {
    // Spaces inside the text survive, but those at its ends were trimmed with the line.
    std::string text = arguments.Rest();
    if (!Input::Instance().GetTextReceiver()) throw std::runtime_error("no text is being edited");
    Gestures::TypeText(_game, std::move(text));
}

void Driver::Back(Arguments& arguments) {
    arguments.End();
    Gestures::Back(_game);
}

void Driver::Shot(Arguments& arguments) {
    const std::filesystem::path file = std::filesystem::absolute(arguments.Rest());
    if (!Files::Write(file, Png::Encode(Rendering::CaptureScreen()))) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Driver::Clock(Arguments& arguments) {
    const std::string text = arguments.Rest();
    const auto now = DateTime::Parse(text);
    // Thrown before the assignment, so a time that cannot be read leaves the earlier one in force.
    if (!now) Arguments::Fail("a time such as 2027-01-05T10:00:00", text);
    _game.Answers().now = now;
}

void Driver::Online(Arguments& arguments) {
    // Choice compares the whole remainder, so "yes please" matches nothing and the error lists
    // yes|no. The commands below that use Choice work alike.
    _game.Answers().online = arguments.Choice<bool>({{"yes", true}, {"no", false}});
}

void Driver::Opener(Arguments& arguments) {
    _game.Answers().opens = arguments.Choice<bool>({{"yes", true}, {"no", false}});
}

void Driver::SignIn(Arguments& arguments) {
    _game.Answers().signsIn = arguments.Choice<bool>({{"ok", true}, {"fail", false}});
}

void Driver::Permission(Arguments& arguments) {
    using enum PermissionAnswer;
    _game.Answers().permission =
        arguments.Choice<PermissionAnswer>({{"grant", Granted}, {"deny", Denied}, {"never", DeniedForGood}});
}

void Driver::Ad(Arguments& arguments) {
    using enum ScriptedAnswers::Ad;
    _game.Answers().nextAd =
        arguments.Choice<ScriptedAnswers::Ad>({{"reward", Reward}, {"skip", Skip}, {"fail", Fail}, {"empty", Empty}});
}

void Driver::Pick(Arguments& arguments) {
    const std::string file = arguments.Rest();
    // The bare word cancel gives an empty path; a file of that name has to be written as ./cancel.
    _game.Answers().nextPick = file == "cancel" ? std::filesystem::path() : std::filesystem::absolute(file);
}

void Driver::Restart(Arguments& arguments) {
    arguments.End();
    _game.Restart();
}

void Driver::PlayMonkey(Arguments& arguments) {
    const int actions = arguments.Count();
    arguments.End();
    if (_game.Options().isPlayersFolder) throw std::runtime_error("the monkey deletes things; give it a --data-dir");
    // The peak so far is taken and dropped; the one reported is taken after the play.
    _game.TakeHeapPeak();
    // If Play throws, none of the fields below are set and the answer carries its error. The
    // monkey lives as long as the Driver, so touched also holds what earlier plays have touched.
    _answer.Set("restarts", _monkey.Play(_game, actions));
    _answer.Set("touched", ToValue(std::vector(_monkey.Touched().begin(), _monkey.Touched().end())));
    _answer.Set("heapKb", static_cast<int>(HeapBytes() / 1024));
    // The larger of the two, so the peak is not reported below the heap's present size.
    _answer.Set("heapPeakKb", static_cast<int>(std::max(_game.TakeHeapPeak(), HeapBytes()) / 1024));
}

}  // namespace Vorn
