/*
 * Drives the main screen by tapping controls by name, then reads back the room, the popups, the
 * list on show and the logged events. The steps of a test build on one another, so a check often
 * depends on which list or view an earlier tap left open. Events are read as differences: a call
 * of NewEvents whose result is dropped clears what came before, and the next call returns just the
 * events of the step under test.
 */
#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/catalogue/PresetItemUtility.h"
#include "data/tables/lookups/AppRecommendUtility.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/overlay/LetterBox.h"
#include "game/lists/items/ItemCatalogue.h"
#include "game/menu/MainIconUI.h"
#include "game/room/DecorationBGController.h"
#include "game/room/Room.h"
#include "platform/Config.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

class MenuTest : public MainScreenTest {
protected:
    // Keeps those of the view's controls that lie under the menu's object, in the order the view
    // lists them. Cards and list cells fall away, so an empty result means that the view shows no
    // menu button.
    Names MenuButtons() {
        Names names;
        for (const auto& control : View().controls) {
            if (control.object->IsWithin(MainIconUI::Instance()->Object())) names.push_back(control.name);
        }
        return names;
    }
};

TEST_F(MenuTest, EachCategoryFurnishesTheRoomAndResetEmptiesIt) {
    ReachMain();
    NewEvents();
    const std::pair<const char*, int> picks[] = {
        {"BGTab", 1016}, {"Decoration_2DTab", 4033}, {"Decoration_3DTab", 3001}, {"SpeechBubbleTab", 5006}};
    for (const auto& [tab, item] : picks) {
        Tap(tab);
        Pick(item);
    }
    Tap("CharacterTab");
    Tap("Character1");
    // Nine events: a tab and an addition for each of the four pairs, then one for the character
    // tab. Tapping Character1 logs none.
    EXPECT_THAT(NewEvents(),
                ElementsAre("main_tap_bglist", "main_add_BG", "main_tap_2dlist", "main_add_2d", "main_tap_3dlist",
                            "main_add_3d", "main_tap_speechbubblelist", "main_add_speechbubble", "main_tap_character"));

    Tap("ResetRoom");
    Answer("DECORATION_ALL_DELETE", "Cancel");
    // The sticker, the 3D thing, the speech bubble and the character make four. The background is
    // not among them, hence its own check.
    EXPECT_EQ(PlacedCount(), 4);
    EXPECT_EQ(Background().BGItemIndex(), 1016);
    Tap("ResetRoom");
    Answer("DECORATION_ALL_DELETE");
    EXPECT_EQ(PlacedCount(), 0);
    EXPECT_EQ(Background().BGItemIndex(), 0);
    EXPECT_THAT(NewEvents(), ElementsAre("main_pop_reset_deco_x", "main_pop_reset_deco_o"));
}

TEST_F(MenuTest, TheBannersBackingStandsAboveTheRoomButNotAboveThePage) {
    // Reads the state afresh at each call, as a pair of whether the banner's backing is active and
    // the colour of the top bar, so both must change together.
    const auto banner = [] {
        const SceneObject& bars = LetterBox::Instance()->Object();
        const Color top = bars.Find("TopBar")->GetComponent<Image>()->GetColor();
        return std::pair(bars.Find("Banner")->IsActive(), top);
    };
    const Color blush = *Color::Parse("#FFE3EC");
    ReachTitle();
    EXPECT_EQ(banner(), std::pair(false, Color::Black()));
    ReachMain();
    EXPECT_EQ(banner(), std::pair(true, blush));
    Play("tap MyPage\nuntil PageHome 1");
    EXPECT_EQ(banner(), std::pair(false, Color::Black()));
    Play("tap PageHome\nuntil MyPage 1");
    EXPECT_EQ(banner(), std::pair(true, blush));
}

TEST_F(MenuTest, HoweverTheListIsClosedItComesBackAsItWas) {
    ReachMain();
    Tap("Character1");
    Tap("Decoration_2DTab");
    // Each way closes the list and opens it again, so the next round starts with it open. The
    // drag's two ends are worked out here, once, while the list is still open. The point 30 700
    // serves both ways: it closes an open list and opens a closed one.
    const std::pair<std::string, const char*> ways[] = {
        {"tap CloseList", "tap OpenList"},
        {"back", "tap 30 700"},
        {"tap 30 700", "tap OpenList"},
        {"tap Doll", "tap OpenList"},
        {"drag " + At("Doll") + " " + At("Doll", {120, 0}), "tap OpenList"}};
    for (const auto& [close, reopen] : ways) {
        SCOPED_TRACE(close);
        Play(close);
        EXPECT_THAT(Popups(), IsEmpty());
        Play(reopen);
        EXPECT_EQ(OpenList(), ThumbnailType::Decoration_2D);
        // The tab of the list on show cannot be tapped, so zero here means that the 2D tab is
        // still the chosen one.
        EXPECT_EQ(Reachable("Decoration_2DTab"), 0U);
        EXPECT_THAT(MenuButtons(), AllOf(Contains("Capture"), Not(Contains("OpenList"))));
        EXPECT_EQ(Reachable("@OnClickReverse"), 0U);
    }
}

TEST_F(MenuTest, EachViewHasItsOwnButtonsAndAMissionFewer) {
    using testing::UnorderedElementsAre;
    ReachMain();
    Dress();
    EXPECT_THAT(MenuButtons(), UnorderedElementsAre("Trophies", "SaveCharacter", "RandomOutfit", "ChangeGender"));
    Tap("SaveCharacter");
    // Cancel at this message still leads out of the editor: the buttons read next are those of the
    // room.
    Answer("CHARACTER_MSG_SAVE", "Cancel");
    const Names inRoom = MenuButtons();
    EXPECT_THAT(inRoom, UnorderedElementsAre("Settings", "Trophies", "Brand", "RecommendedApp", "ResetRoom", "SaveRoom",
                                             "Capture", "MyPage"));

    // Set before the mission page opens, so that StartStage has an unfinished stage to enter.
    Missions().UnfinishedRandomStageIndex = 2;
    Play("tap MyPage\nuntil StartStage\ntap StartStage\nuntil NewCharacter");
    EXPECT_THAT(MenuButtons(), IsEmpty());
    Dress();
    EXPECT_THAT(MenuButtons(), UnorderedElementsAre("SaveCharacter", "ChangeGender"));
    EXPECT_EQ(Reachable("@OnClickNextBtn"), 0U);
    Tap("SaveCharacter");
    Answer("CHARACTER_MSG_SAVE", "Cancel");

    Play("tap @OnClickCloseBtn\nwait 0.3\nback\nwait 0.3");
    // Compares order as well as names: after leaving the mission the menu must be just as it was
    // before.
    EXPECT_EQ(MenuButtons(), inRoom);
}

TEST_F(MenuTest, EachButtonOpensItsScreen) {
    struct Case {
        const char* button;
        const char* popup;
        const char* event;
    };
    ReachMain();
    // SaveRoom has to stay last. It switches the list to the saved rooms, and the check after the
    // loop expects OpenList to bring that same list back.
    for (const Case& c :
         {Case{"Settings", "OptionPop", "main_btn_setting"}, Case{"Capture", "ScreenShotUI", "main_cap_btn"},
          Case{"MyPage", "MissionMainPop", "main_btn_mission"}, Case{"SaveRoom", "ThumbnailUI", "main_btn_save"}}) {
        SCOPED_TRACE(c.button);
        // Drops whatever closing the previous screen may have logged.
        NewEvents();
        Tap(c.button);
        EXPECT_EQ(Popups().at(0), c.popup);
        EXPECT_THAT(NewEvents(), ElementsAre(c.event));
        Play("wait 0.3\nback\nwait 0.3");
    }
    Tap("OpenList");
    EXPECT_EQ(OpenList(), ThumbnailType::DecorationSave);

    for (const auto& [button, title] :
         {std::pair("Achievements", "ACHIEVEMENTS_TITLE"), std::pair("Leaderboard", "LEADERBOARD_TITLE")}) {
        Tap("Trophies");
        Tap(button);
        Play("wait 0.5");
        EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription(title)));
        Play("back\nwait 0.3");
        EXPECT_EQ(Reachable(button), 0U);
    }

    Tap("Brand");
    EXPECT_THAT(NewEvents(), ElementsAre("main_btn_quillby"));
    EXPECT_THAT(Opened(), ElementsAre(Config::Instance().Text("maker.url")));
}

TEST_F(MenuTest, TheRecommendedAppsTakeTurns) {
    ReachMain();
    Names pages;
    for (const int index : AppRecommendUtility::GetAppRecommendIndexList())
        pages.push_back(AppRecommendUtility::GetAppRecommendInfo(index)->AppUrl());
    // Taps once more than there are apps, to see the turn come round to the first again.
    for (std::size_t i = 0; i <= pages.size(); ++i) Play("tap RecommendedApp\nwait 3.35");

    // The app that comes first is not fixed, so the expected pages are turned to start with the
    // one that opened. With A, B, C and B opened first, they become B, C, A, and the line below
    // makes that B, C, A, B. A page that is not in the list leaves the order alone, and the
    // comparison fails.
    std::ranges::rotate(pages, std::ranges::find(pages, Opened().at(0)));
    pages.push_back(pages.front());
    EXPECT_EQ(Opened(), pages);
}

TEST_F(MenuTest, AnImportedBackgroundLeadsTheListUntilItIsDeleted) {
    ReachMain();
    const std::string photo = PictureFiles::GetCharacterPath(1).string();
    Tap("BGTab");
    // The first import is given no picture, and must leave the background list where it was.
    Play("pick cancel\ntap ImportBackground\nwait 0.3");
    EXPECT_EQ(OpenList(), ThumbnailType::BG);
    Play("pick " + photo +
         "\ntap ImportBackground\nuntil @OnClickSaveCustomBGBtn\ntap @OnClickSaveCustomBGBtn\nwait 1");
    // Saving may leave another list current; the imported picture is looked for in the background
    // list.
    if (OpenList() != ThumbnailType::BG) Tap("OpenList");
    EXPECT_EQ(ThumbnailBigScrollController::Instance()->SlotAt<ThumbnailScrollUI>(1)->CurrentInfo()->SpecialType,
              ThumbnailScrollSpecialType::CustomBG);

    // Another background goes on first, so that the check below proves the tap on Imported0 and
    // not the import before it.
    Pick(1013);
    Tap("Imported0");
    EXPECT_TRUE(Background().IsCustomBG());
    Tap("DeleteBackground");
    Answer("MAIN_BG_MSG_DELETE");
    // Deleting the picture while it is in use must also take it out of the room.
    EXPECT_FALSE(Background().IsCustomBG());
    EXPECT_EQ(Reachable("Imported0"), 0U);
    // Starting again shows that the deletion reached the save and not just the running game.
    Play("restart");
    EXPECT_EQ(Saves().CustomBGInfo().CustomBGCount(), 0);
}

// No icon of the category bar leads to this list.
TEST_F(MenuTest, AReadyMadeRoomReplacesHersOnceSheAgrees) {
    ReachMain();
    Tap("Character1");
    // A copy, taken before the ready-made room replaces the character it belongs to.
    const Vec3 first = Thing(0).Position();
    ThumbnailUI::Instance()->SetThumbnailUI(ThumbnailType::Preset, false);
    Play("frames 2");
    const int preset = ItemCatalogue::GetIndexList(ThumbnailType::Preset, {}, {}, false).at(0);
    NewEvents();
    Pick(preset);
    Answer("MAIN_PRESET_CHANGE_POPUP", "Cancel");
    // Her one character is still there after Cancel.
    EXPECT_EQ(PlacedCount(), 1);
    Pick(preset);
    Answer("MAIN_PRESET_CHANGE_POPUP");
    EXPECT_THAT(NewEvents(), ElementsAre("main_preset_cancel", "main_preset_change"));

    const DecorationInfoData& room = PresetItemUtility::GetPresetData(preset)->PresetData;
    EXPECT_EQ(Background().BGItemIndex(), room.BGItemIndex);
    EXPECT_EQ(Room::Contents().characters.size(), room.DecorationCharacterList.size());

    Place("Decoration_3D", Kitten);
    EXPECT_GT(Things().ObjectItemList().back().Position().x, first.x) << "the row of new things goes on";
}

}  // namespace
}  // namespace Vorn
