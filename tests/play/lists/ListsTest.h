#pragma once

#include <string>

#include "data/tables/lookups/LanguageUtility.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/items/ThumbnailBigScrollController.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "game/lists/items/ThumbnailScrollUI.h"
#include "play/editor/EditorPlayTest.h"

namespace Vorn {

/// Finds its way around the list panel as a player does.
class ListsTest : public EditorPlayTest {
protected:
    static ThumbnailType OpenList() { return ThumbnailUI::Instance()->CurrentThumbnailType(); }
    static ThumbnailScrollController& SmallGrid() { return *ThumbnailScrollController::Instance(); }
    static LocalPurchaseInfoData& Unlocks() { return OffLineDataManager::Instance().PurchaseInfo(); }
    static std::string Item(int index) { return "Item" + std::to_string(index); }

    void Tap(const std::string& name) { Play("tap " + name + "\nframes 2"); }

    /// Taps a card that opens the editor, before any offer is due.
    void Dress(const std::string& card = "NewCharacter") {
        User().AppRecommendCheckCount = User().ADPackageRewardCharacterDecorationCount = 0;
        Tap(card);
    }

    /// Drags the tab bar onwards until the tab shows, and taps it.
    void OpenTab(const std::string& slot) {
        for (int drags = 0; drags < 4 && !Reachable(slot + "Tab"); ++drags) Play("drag 500 900 300 900");
        Tap(slot + "Tab");
    }

    void ScrollTo(const std::string& name) {
        for (int drags = 0; drags < 20 && !Reachable(name); ++drags) Play("drag 360 1250 360 1000");
    }

    void Pick(int index) {
        ScrollTo(Item(index));
        Tap(Item(index));
    }

    /// Checks that the message box says the description of `key`, and answers it.
    void Answer(std::string_view key, const std::string& button = "Confirm") {
        Play("until " + button + " 3\nwait 0.2");
        EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription(key)));
        Play("tap " + button + "\nwait 0.5");
    }

    /// The names of the marks and badges that an item's cell shows.
    Names Badges(int index) {
        ScrollTo(Item(index));
        Names shown;
        for (const SceneObject* child : ScreenView::Find(Item(index)).at(0).object->Children()) {
            if (child->IsActive() && child->Name() != "Frame") shown.push_back(child->Name());
        }
        return shown;
    }

    /// The events since the last call.
    Names NewEvents() {
        const Names all = Events();
        return {all.begin() + std::exchange(_eventsSeen, std::ssize(all)), all.end()};
    }

private:
    std::ptrdiff_t _eventsSeen = 0;
};

}  // namespace Vorn
