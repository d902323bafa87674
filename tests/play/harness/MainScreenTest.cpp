/*
 * Turns a player's moves on the main screen into driver scripts, and reads back what came of them
 * from the screen, the saves and the analytics log. Controls are found by name among those that a
 * finger can reach now, so the right list has to be open first; Pick and Badges scroll to their
 * item themselves. The one piece of state kept between calls is how many events NewEvents has
 * handed out.
 */
#include "play/harness/MainScreenTest.h"

#include <fmt/core.h>

#include "engine/image/Png.h"
#include "support/Finger.h"

namespace Vorn {

Bitmap MainScreenTest::ReadPicture(const std::filesystem::path& file) {
    return Bitmap::Decode(Files::Read(file).value(), file.string());
}

Files::WriteFault::Test MainScreenTest::Breaking(std::string_view name) {
    // The lambda keeps a view of the name and not a copy, so the text must outlive the fault.
    // Every write step is matched alike.
    return [name](Files::WriteStep, const std::filesystem::path& file) {
        return file.filename().string().find(name) != std::string::npos;
    };
}

void MainScreenTest::ReachRoom() {
    ReachMain();
    // This comes after ReachMain because the user's data belongs to the running game.
    User().IsViewReviewPop = true;
}

void MainScreenTest::TapAt(Int2 pixel) { Play(fmt::format("tap {} {}\nframes 2", pixel.x, pixel.y)); }

void MainScreenTest::Drag(Int2 from, Int2 to) {
    Play(fmt::format("drag {} {} {} {}\nframes 2", from.x, from.y, to.x, to.y));
}

void MainScreenTest::Hold(std::string_view name, float seconds) {
    // The point is looked up once, so the finger lifts where it went down even if the control has
    // moved; at(0) throws when there is none.
    const Vec2 at = ScreenView::Find(name).at(0).at;
    Finger::Down(at);
    Play(fmt::format("wait {}", seconds));
    Finger::Up(at);
}

void MainScreenTest::Answer(std::string_view key, const std::string& button, std::source_location where) {
    // The caller's place is passed on, so a failure names the line in the test and not this one.
    Play("until " + button + " 3\nwait 0.2", where);
    EXPECT_THAT(Texts(), Contains(HasSubstr(LanguageUtility::GetDescription(key)))) << "line " << where.line();
    Play("tap " + button + "\nwait 0.5", where);
}

void MainScreenTest::OfferPhoto(const Bitmap& photo) {
    Play("pick " + folder.Write("photo.png", Png::Encode(photo)).string());
}

PlayTest::Names MainScreenTest::NewEvents() {
    const Names all = Events();
    // The exchange gives the old count and stores the new one: with 4 seen and 7 in the log, the
    // last three are returned and 7 is kept.
    return {all.begin() + std::exchange(_eventsSeen, std::ssize(all)), all.end()};
}

PlayTest::Names MainScreenTest::EventsFrom(std::string_view name) const {
    const Names events = Events();
    const auto last = std::find(events.rbegin(), events.rend(), name);
    // The base of a reverse iterator is one past its element, hence the -1: from "a" in a, b, a, c
    // this gives a, c. A name that never came gives an empty list.
    return last == events.rend() ? Names() : Names(last.base() - 1, events.end());
}

PlayTest::Names MainScreenTest::EventsOf(std::string_view prefix) const {
    Names events = Events();
    std::erase_if(events, [=](const std::string& event) { return !event.starts_with(prefix); });
    return events;
}

void MainScreenTest::OpenCategory(const std::string& category) {
    if (Reachable("OpenList")) Tap("OpenList");
    if (Reachable(category + "Tab")) Tap(category + "Tab");  // The open one takes no taps.
}

void MainScreenTest::OpenSavedRooms() {
    if (Reachable("OpenList")) Tap("OpenList");
    Tap("SaveRoom");
}

void MainScreenTest::ScrollTo(const std::string& name) {
    // After 20 drags it gives up without an error; the tap or lookup that follows then fails
    // instead.
    for (int drags = 0; drags < 20 && !Reachable(name); ++drags) Play("drag 360 1250 360 1000");
}

void MainScreenTest::Pick(int index) {
    ScrollTo(Item(index));
    Tap(Item(index));
}

PlayTest::Names MainScreenTest::Badges(int index) {
    ScrollTo(Item(index));
    Names shown;
    for (const SceneObject* child : ScreenView::Find(Item(index)).at(0).object->Children()) {
        if (child->IsActive() && child->Name() != "Frame") shown.push_back(child->Name());
    }
    return shown;
}

void MainScreenTest::Dress(const std::string& card) {
    // Opening the editor counts towards the offers, and a due offer would come up in its place, so
    // both counts go back to zero first.
    User().AppRecommendCheckCount = User().ADPackageRewardCharacterDecorationCount = 0;
    Tap(card);
}

void MainScreenTest::OpenTab(const std::string& slot) {
    for (int drags = 0; drags < 4 && !Reachable(slot + "Tab"); ++drags) Play("drag 500 900 300 900");
    Tap(slot + "Tab");
}

void MainScreenTest::Save() { Play("tap SaveCharacter\nuntil Confirm\nwait 0.2\ntap Confirm\nwait 1"); }

Int2 MainScreenTest::PixelOf(const SceneObject& thing) {
    for (const char* name : {"Doll", "PlacedObject", "PlacedPicture"}) {
        for (const auto& control : ScreenView::Find(name)) {
            // What a finger meets may be a part deep inside the thing, so each control is tested
            // for lying within it.
            if (control.object->IsWithin(thing)) return ScreenView::PixelOf(control.at);
        }
    }
    throw std::runtime_error(thing.Path() + " cannot be reached");
}

void MainScreenTest::Place(const std::string& category, int index) {
    OpenCategory(category);
    Pick(index);
}

}  // namespace Vorn
