/*
 * Lets room tests work the decoration lists and the placed things as a finger would. Gestures go
 * out as lines of script for Play, while the static accessors read the live controllers, so a test
 * can act through the screen and then check the state behind it. ReachRoom comes before the
 * gestures, and a thing's pixel is looked up anew for each one, since things move.
 */
#pragma once

#include <fmt/core.h>

#include "data/saves/OffLineDataManager.h"
#include "game/room/DecorationBGController.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/DecorationUIItemController.h"
#include "game/room/DecorationUIListController.h"
#include "play/lists/ListsTest.h"

namespace Vorn {

/// The main screen, with a way to the things in its room.
class RoomTest : public ListsTest {
protected:
    static constexpr int Beach = 1014;
    static constexpr int Car = 2001;
    static constexpr int Kitten = 3001;
    static constexpr int Star = 4035;
    static constexpr int Heart = 4036;
    static constexpr int HeartBubble = 5006;
    static constexpr int Bubble = 5008;
    static constexpr Int2 Bin{360, 1179};

    /// The review request is out of the way.
    void ReachRoom() {
        ReachMain();
        User().IsViewReviewPop = true;
    }

    static DecorationObjectListController& Things() { return *DecorationObjectListController::Instance(); }
    static DecorationUIListController& Flats() { return *DecorationUIListController::Instance(); }
    static DecorationBGController& Background() { return *DecorationBGController::Instance(); }
    static const DecorationObjectItemInfo& Thing(std::size_t i) { return Things().ObjectItemList().at(i); }
    static DecorationUIItemController& Flat(std::size_t i) { return *Flats().UIItemList().at(i); }
    static LocalDecorationInfoData& Rooms() { return OffLineDataManager::Instance().DecorationInfo(); }

    /// Opens a list, bringing the panel back first if need be.
    void OpenCategory(const std::string& category) {
        // The panel comes first: whether the tab can be reached is asked of the screen as this tap
        // leaves it.
        if (Reachable("OpenList")) Tap("OpenList");
        if (Reachable(category + "Tab")) Tap(category + "Tab");  // The open one takes no taps.
    }

    void Place(const std::string& category, int index) {
        OpenCategory(category);
        Pick(index);
    }

    /// Where a finger reaches a placed thing; throws when it cannot.
    static Int2 PixelOf(const SceneObject& thing) {
        // A control counts when its object lies within the thing, and the first match gives the
        // pixel.
        for (const char* name : {"Doll", "PlacedObject", "PlacedPicture"}) {
            for (const auto& control : ScreenView::Find(name)) {
                if (control.object->IsWithin(thing)) return ScreenView::PixelOf(control.at);
            }
        }
        throw std::runtime_error(thing.Path() + " cannot be reached");
    }

    // Two more frames run after the gesture, so that the caller's next check sees what it set off.
    void TapAt(Int2 pixel) { Play(fmt::format("tap {} {}\nframes 2", pixel.x, pixel.y)); }
    void Drag(Int2 from, Int2 to) { Play(fmt::format("drag {} {} {} {}\nframes 2", from.x, from.y, to.x, to.y)); }
    void DragBy(const SceneObject& thing, Int2 offset) { Drag(PixelOf(thing), PixelOf(thing) + offset); }
    bool PanelShows() { return Reachable("ResetThing") > 0; }

    void OpenSavedRooms() {
        if (Reachable("OpenList")) Tap("OpenList");
        Tap("SaveRoom");
    }
    void SaveRoom() { Play("tap NewRoom\nwait 1.5"); }

    static Bitmap ReadPicture(const std::filesystem::path& file) {
        // A file that cannot be read makes value throw, which fails the test here and not later on
        // an empty picture.
        return Bitmap::Decode(Files::Read(file).value(), file.string());
    }
};

}  // namespace Vorn
