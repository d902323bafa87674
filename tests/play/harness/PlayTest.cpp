/*
 * Runs the whole game for one test and feeds it scripts, one command to a line. Started is the
 * single way in: it builds the driver from the options at the first need, and Game goes through
 * it, so even a look at the screen starts the game. Events is the exception, as it only reads the
 * log file. Once the game has stopped running, View and Reachable answer with nothing instead of
 * asking it.
 */
#include "play/harness/PlayTest.h"

#include <sstream>
#include <stdexcept>

#include "data/OptionDataManager.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/render/Rendering.h"

namespace Vorn {
namespace {

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    // Skipping white space before each line drops indents and blank lines, so scripts can be
    // indented raw strings; spaces at the end of a line stay.
    for (std::string line; std::getline(stream >> std::ws, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The paths are made from `folder`, so it must stay declared before `options`. The driver is
// declared last and so destroyed first, while the folder still exists.
PlayTest::PlayTest()
    : options{.dataFolder = folder / "data",
              .picturesFolder = folder / "pictures",
              .locale = "en_US",
              .seed = 1,
              .now = DateTime(2027, 1, 5, 10),
              .extraResources = {VELVANE_PLAY_RESOURCES}} {}

void PlayTest::Play(std::string_view script, std::source_location where) {
    for (const std::string& line : Lines(script)) {
        const std::string error = ErrorOf(line);
        if (error.empty()) continue;
        // The first failing command stops the script, and the screen is read at that moment, so
        // the message shows what was in the way.
        const ScreenView view = View();
        throw std::runtime_error(fmt::format("{}:{}: {}: {}\npopups: {}\ntexts: {}\n", where.file_name(), where.line(),
                                             line, error, testing::PrintToString(view.popups),
                                             testing::PrintToString(view.texts)));
    }
}

std::string PlayTest::ErrorOf(std::string_view command) {
    const std::optional<Value> answer = Started().Run(command);
    // No answer, and an answer without "error", both count as success.
    const Value* error = answer ? answer->Find("error") : nullptr;
    return error ? error->AsText() : "";
}

void PlayTest::ReachTitle() {
    // The game has to be started before its option data is asked. Once the player has agreed, a
    // later run skips the question.
    Started();
    if (!OptionDataManager::Instance().IsPushAgreePopState()) Play("until @OnClickAgree\ntap @OnClickAgree");
    Play("until @OnClickStart");
}

void PlayTest::ReachMain() {
    ReachTitle();
    // This has to come before the tap, or the tutorial would take over the main screen.
    OffLineDataManager::Instance().UserInfo().SetNeedTurtorial(false);
    Play("tap @OnClickStart");
    while (Scene() != "Main" || Popups().empty()) {
        if (Time::Now() > 120) throw std::runtime_error("The main screen never opened its list");
        Play("frames 4");
    }
}

ScreenView PlayTest::View() { return Game().IsRunning() ? ScreenView::Now() : ScreenView(); }

std::size_t PlayTest::Reachable(std::string_view target) {
    return Game().IsRunning() ? ScreenView::Find(target).size() : 0;
}

std::string PlayTest::At(std::string_view target, Int2 offset) {
    if (Reachable(target) == 0) throw std::runtime_error(fmt::format("{} cannot be reached", target));
    // With a control at (360, 640), an offset of {10, -20} gives "370 620".
    const Int2 pixel = ScreenView::PixelOf(ScreenView::Find(target).front().at) + offset;
    return fmt::format("{} {}", pixel.x, pixel.y);
}

Bitmap PlayTest::Shot() {
    Started();
    return Rendering::CaptureScreen();
}

PlayTest::Names PlayTest::Events() const {
    Names events;
    // A log not yet written reads as empty, and so gives no events.
    for (const std::string& line : Lines(Files::Read(options.dataFolder / "analytics.jsonl").value_or(""))) {
        const Value entry = Json::Parse(line, "analytics.jsonl");
        if (const Value* event = entry.Find("event")) events.push_back(event->AsText());
    }
    return events;
}

Driver& PlayTest::Started() { return _driver ? *_driver : _driver.emplace(options); }

}  // namespace Vorn
