#pragma once

#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/items/ThumbnailBigScrollController.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "game/lists/items/ThumbnailScrollUI.h"
#include "game/room/DecorationBGController.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/DecorationUIItemController.h"
#include "game/room/DecorationUIListController.h"
#include "play/harness/PlayTest.h"

namespace Vorn {

/// A PlayTest that finds its way around the main screen as a player does, and can look into what she has made. Its
/// gestures are those of a 720 x 1280 screen.
class MainScreenTest : public PlayTest {
protected:
    static constexpr int LongHair = 534;
    static constexpr int Beach = 1014;
    static constexpr int Car = 2001;
    static constexpr int Kitten = 3001;
    static constexpr int Star = 4035;
    static constexpr int Heart = 4036;
    static constexpr int HeartBubble = 5006;
    static constexpr int Bubble = 5008;
    static constexpr Int2 Bin{360, 1179};

    // What is saved.
    static OffLineDataManager& Saves() { return OffLineDataManager::Instance(); }
    static LocalUserInfoData& User() { return Saves().UserInfo(); }
    static std::vector<LocalCharacter>& Characters() { return Saves().CharacterInfo().CharacterList; }
    static LocalDecorationInfoData& Rooms() { return Saves().DecorationInfo(); }
    static LocalPurchaseInfoData& Unlocks() { return Saves().PurchaseInfo(); }
    static LocalMissionData& Missions() { return Saves().MissionInfo(); }
    static Bitmap ReadPicture(const std::filesystem::path& file);
    /// Fails every write of a file whose name holds `name`.
    static Files::WriteFault::Test Breaking(std::string_view name);

    // Anywhere.
    /// ReachMain, with the review request out of the way.
    void ReachRoom();
    void Tap(const std::string& name) { Play("tap " + name + "\nframes 2"); }
    void TapAt(Int2 pixel);
    void Drag(Int2 from, Int2 to);
    /// Keeps a finger on it.
    void Hold(std::string_view name, float seconds);
    /// Checks that the message box says the description of `key`, and answers it.
    void Answer(std::string_view key, const std::string& button = "Confirm",
                std::source_location where = std::source_location::current());
    /// The next request to the gallery gets this.
    void OfferPhoto(const Bitmap& photo);

    // Analytics.
    /// Those since the last call.
    Names NewEvents();
    /// Those from the last one of that name on.
    Names EventsFrom(std::string_view name) const;
    /// Those whose names start so.
    Names EventsOf(std::string_view prefix) const;

    // The lists.
    static ThumbnailType OpenList() { return ThumbnailUI::Instance()->CurrentThumbnailType(); }
    static ThumbnailScrollController& SmallGrid() { return *ThumbnailScrollController::Instance(); }
    static std::string Item(int index) { return "Item" + std::to_string(index); }
    /// These two bring the panel back first if need be.
    void OpenCategory(const std::string& category);
    void OpenSavedRooms();
    void ScrollTo(const std::string& name);
    void Pick(int index);
    /// The names of the marks and badges that an item's cell shows.
    Names Badges(int index);

    // The character editor.
    static DecorationCharacterController& Editor() { return *DecorationCharacterController::Instance(); }
    /// The one on its stage.
    static AvatarController& Doll() { return *Editor().Object().GetComponentsInChildren<AvatarController>().at(0); }
    /// Taps a card that opens it, before any offer is due.
    void Dress(const std::string& card = "NewCharacter");
    /// Drags the tab bar onwards until the tab shows, and taps it.
    void OpenTab(const std::string& slot);
    void Save();

    // The room.
    static DecorationObjectListController& Things() { return *DecorationObjectListController::Instance(); }
    static DecorationUIListController& Flats() { return *DecorationUIListController::Instance(); }
    static DecorationBGController& Background() { return *DecorationBGController::Instance(); }
    static const DecorationObjectItemInfo& Thing(std::size_t i) { return Things().ObjectItemList().at(i); }
    static DecorationUIItemController& Flat(std::size_t i) { return *Flats().UIItemList().at(i); }
    static int PlacedCount() { return Things().ObjectItemCount() + Flats().UIItemCount(); }
    /// Where a finger reaches a placed thing; throws when it cannot.
    static Int2 PixelOf(const SceneObject& thing);
    void Place(const std::string& category, int index);
    void DragBy(const SceneObject& thing, Int2 offset) { Drag(PixelOf(thing), PixelOf(thing) + offset); }
    bool PanelShows() { return Reachable("ResetThing") > 0; }
    void SaveRoom() { Play("tap NewRoom\nwait 1.5"); }

private:
    std::ptrdiff_t _eventsSeen = 0;
};

}  // namespace Vorn
