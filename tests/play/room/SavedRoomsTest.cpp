/*
 * Checks how rooms are saved, listed, loaded and deleted, mostly through the buttons on the
 * screen. Where taps would be slow or could not make the state at all, a test writes the saved
 * record or the picture file itself, usually before it opens the list. The outcome is read from
 * the saved data, from the pixels of pictures and from the live controllers.
 */
#include "data/OptionDataManager.h"
#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Json.h"
#include "game/room/Room.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

class SavedRoomsTest : public MainScreenTest {
protected:
    // Writes the room on screen as JSON under index 0, whatever index it was saved with. Two rooms
    // thus give the same text when their backgrounds and contents agree.
    static std::string LiveRoom() {
        DecorationInfoData room{0, Background().BGItemIndex(), Background().IsCustomBG()};
        room.AddContents(Room::Contents());
        return Json::Write(ToValue(room));
    }

    // Keeps the order of the saved list, in which the newest room comes first.
    static std::vector<int> Indexes() {
        std::vector<int> indexes;
        for (const DecorationInfoData& room : Rooms().DecorationInfoDataList) indexes.push_back(room.Index);
        return indexes;
    }

    // Puts an empty room straight into the saved data. No picture is written and no video is asked
    // for.
    static void Store(int index) { Rooms().AddDecorationData(index, Beach, false, {}); }

    // The list has to be open, since at throws when there is no NewRoom control.
    bool ShowsVideoMark() { return ScreenView::Find("NewRoom").at(0).object->Find("Video")->IsActive(); }
};

TEST_F(SavedRoomsTest, ARoomComesBackExactlyAfterARestart) {
    ReachRoom();
    Tap("Character1");
    Tap("Character2");
    Place("Decoration_3D", Kitten);
    Pick(Car);
    Place("SpeechBubble", Bubble);
    Place("Decoration_2D", Heart);
    Pick(Star);
    Place("BG", Beach);
    DragBy(Flat(0).Object(), {30, -80});
    Play("tap BubbleText\ntype 안녕, 친구야!");
    Tap("MirrorThing");
    Tap("TurnThingLeft");
    DragBy(*Thing(0).Object(), {20, 60});
    Tap("Larger");
    Tap("TurnThingRight");
    // Taken before the list opens, as the text that the loaded room must match after the restart.
    const std::string built = LiveRoom();
    OpenSavedRooms();
    SaveRoom();
    EXPECT_THAT(Events(), Contains("main_btn_save_plus"));

    // The picture shows the room where the list and the buttons were.
    const Bitmap picture = ReadPicture(options.dataFolder / "LocalScreenShot/ScreendShot_1.png");
    ASSERT_EQ(picture.Size(), Int2(720, 1280));
    const Bitmap screen = Shot();
    EXPECT_EQ(picture.At(400, 300), screen.At(400, 300));
    EXPECT_NE(picture.At(600, 1200), screen.At(600, 1200));
    EXPECT_NE(picture.At(690, 62), screen.At(690, 62));

    Play("restart");
    ReachRoom();
    // One character makes the new room differ from the saved one. Cancel must leave that single
    // thing alone, and only the second answer may replace it.
    Tap("Character2");
    OpenSavedRooms();
    Tap("SavedRoom");
    Answer("SAVE_MSG_LOADING", "Cancel");
    EXPECT_EQ(Things().ObjectItemCount(), 1);
    Tap("SavedRoom");
    Answer("SAVE_MSG_LOADING");
    EXPECT_EQ(LiveRoom(), built);
    EXPECT_THAT(Texts(), Contains("안녕, 친구야!"));
    // Mirroring gives the bubble a negative x scale, while its text keeps a positive world scale
    // and stays readable. The bubble was placed first, as flat 0, but comes back as flat 2, the
    // last of the three.
    EXPECT_LT(Flat(2).Scale().x, 0);
    EXPECT_GT(Flat(2).InputTextRectTransform().WorldScale().x, 0);
    EXPECT_EQ(Flat(2).Object().SiblingIndex(), 2);

    // Read before the tap, which must give thing 1 a lower z without moving thing 0.
    const float front = Thing(0).ZValue();
    TapAt(PixelOf(*Thing(1).Object()));
    EXPECT_LT(Thing(1).ZValue(), front);
    EXPECT_EQ(Thing(0).ZValue(), front);
}

TEST_F(SavedRoomsTest, APictureFromAnotherScreenIsShownWhole) {
    constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    ReachRoom();
    // Red takes 1200 of the 1600 columns and blue 400, so a picture shown whole has three red
    // pixels to each blue one. Cropped to its middle 1200 columns it would have 1000 to 200, or
    // five to one.
    Bitmap wide({1600, 1200}, Red);
    wide.Paste(Bitmap({400, 1200}, Blue), {1200, 0});
    ASSERT_TRUE(PictureFiles::SaveScreenShotLocal(wide, PictureFiles::GetScreenShotPath(1)));
    Store(1);
    OpenSavedRooms();

    // A strip one pixel high across the full width, at the height of the saved room's control.
    const Bitmap row = Shot().Cropped({0, ScreenView::PixelOf(ScreenView::Find("SavedRoom").at(0).at).y}, {720, 1});
    const auto blue = std::ranges::count(row.Pixels(), Blue);
    // Without this, a row with neither colour would pass the next check as 0 against 0. The 12
    // pixels allowed there leave room for blended edges.
    EXPECT_GT(blue, 10);
    EXPECT_NEAR(std::ranges::count(row.Pixels(), Red), 3 * blue, 12);
}

TEST_F(SavedRoomsTest, OnAWideScreenAPictureStaysInsideItsCard) {
    constexpr Pixel Red{255, 0, 0, 255}, White{255, 255, 255, 255};
    options.screenSize = {1536, 2048};
    ReachRoom();
    ASSERT_TRUE(PictureFiles::SaveScreenShotLocal(Bitmap({1536, 2048}, Red), PictureFiles::GetScreenShotPath(1)));
    Store(1);
    OpenSavedRooms();

    const Bitmap screen = Shot();
    const int x = ScreenView::PixelOf(ScreenView::Find("SavedRoom").at(0).at).x;
    // These starting values cannot both survive a red pixel. If none is found, top is 2048 and
    // bottom is -1, and the assertion below stops the test before it looks beyond the edges.
    int top = screen.Height(), bottom = -1;
    for (int y = 0; y < screen.Height(); ++y) {
        if (screen.At(x, y) != Red) continue;
        top = std::min(top, y);
        bottom = y;
    }
    ASSERT_LT(top, bottom);
    EXPECT_EQ(screen.At(x, top - 6), White) << "the card shows above it";
    EXPECT_EQ(screen.At(x, bottom + 6), White) << "and below it";
}

TEST_F(SavedRoomsTest, ItemsThatNoTableHasAreLeftOut) {
    ReachRoom();
    DecorationInfoData room{1, 1999};
    room.AddCharacter(Gender::Female, {101, 99999, 501}, 777, Vec3(0), Vec3(2), Quat(), -5000);
    room.AddCharacter(Gender::None, {101}, 0, Vec3(0), Vec3(2), Quat(), 0);
    // Each index goes into all three lists, though Kitten belongs only among the objects and Heart
    // only among the pictures. One object is left, and two pictures: Heart came in once as a
    // bubble, which loses its text, and once as a picture.
    for (const int index : {3999, Heart, Kitten}) {
        room.AddObject(index, {200, 0, 0}, Vec3(2), Quat(), -10);
        room.AddSpeechBubble(index, "Stray", {0, 400, 0}, Vec3(1), Quat());
        room.AddUI(index, {200, 400, 0}, Vec3(1), Quat());
    }
    Room::Restore(room);
    Play("frames 2");
    EXPECT_THAT((Names{"Doll", "PlacedObject"}),
                testing::Each(testing::Truly([this](auto& name) { return Reachable(name) == 1; })));
    EXPECT_EQ(Reachable("PlacedPicture"), 2);
    EXPECT_EQ(Flat(0).SpeechBubbleText(), "");
    Tap("PlacedObject");
    // The character was stored at z -5000 and the object at -10, yet a tap must still bring the
    // object in front.
    EXPECT_LT(Thing(1).ZValue(), Thing(0).ZValue());
}

TEST_F(SavedRoomsTest, ARoomOfMoreThanFitsComesBackFullAndSaysSoOnce) {
    ReachRoom();
    RoomContents crowd;
    for (int i = 0; i < 53; ++i) {
        // The z value marks each object's place in the list. If the first 50 are kept, the last of
        // them has i = 49 and z -490; if the last 50 were kept, it would be -520.
        crowd.objects.push_back({Kitten, {i - 26.0F, 0, 0}, Vec3(2), Quat(), -10.0F * i});
        crowd.uiItems.push_back({{Star, {0, i * 5.0F, 0}, Vec3(1), Quat()}, ""});
    }
    Rooms().AddDecorationData(1, Beach, false, crowd);
    OpenSavedRooms();
    Tap("SavedRoom");
    Answer("SAVE_MSG_LOADING");
    Answer("EXCEED_OBJECT_COUNT");
    // Both lists are too long, so a second notice would have a second to appear before the next
    // line looks for its button.
    Play("wait 1");
    EXPECT_EQ(Reachable("Confirm"), 0);
    EXPECT_EQ(Things().ObjectItemCount(), 50);
    EXPECT_EQ(Flats().UIItemCount(), 50);
    EXPECT_EQ(Thing(49).ZValue(), -490) << "what comes first is kept";
    EXPECT_EQ(Rooms().DecorationInfoDataList.at(0).DecorationObjectList.size(), 53) << "and the saved room keeps all";
}

TEST_F(SavedRoomsTest, ThreeAreFreeTheRestTakeAVideoAndTenIsTheLimit) {
    ReachRoom();
    Store(1);
    Store(2);
    OpenSavedRooms();
    EXPECT_FALSE(ShowsVideoMark());
    // The third room is still free. The mark appears once three are stored.
    SaveRoom();
    EXPECT_TRUE(ShowsVideoMark());

    Tap("NewRoom");
    Answer("AD_REWARD_MSG_SAVE_CHECK", "Cancel");
    for (const std::string outcome : {"skip", "fail", "empty", "reward"}) {
        SCOPED_TRACE(outcome);
        // Checked at the start of each round, so it covers the cancelled offer and then each
        // outcome that must not save. Only the last round, the reward, adds room 4.
        EXPECT_THAT(Indexes(), ElementsAre(3, 2, 1));
        Play("wait 1\nad " + outcome);
        Tap("NewRoom");
        Answer("AD_REWARD_MSG_SAVE_CHECK");
        // A skipped video brings no message, while one that fails or is missing has to be
        // explained.
        if (outcome == "fail" || outcome == "empty") Answer("AD_LOADFAIL");
        Play("wait 2");
    }
    EXPECT_THAT(Indexes(), ElementsAre(4, 3, 2, 1));

    // Fills the list up to ten rooms. The next tap is then refused at once, with no offer of a
    // video.
    for (int index = 5; index <= 10; ++index) Store(index);
    Tap("NewRoom");
    Answer("NOT_EMPTY_DECORATION_DATA_SAVE_SLOT");
    EXPECT_FALSE(std::filesystem::exists(PictureFiles::GetScreenShotPath(11)));

    // The list still shows room 4 first. Its index is the next one to be used again.
    Tap("DeleteRoom");
    Answer("DECORATION_DATA_DELETE");
    EXPECT_FALSE(std::filesystem::exists(PictureFiles::GetScreenShotPath(4)));
    Play("ad reward");
    Tap("NewRoom");
    Answer("AD_REWARD_MSG_SAVE_CHECK");
    Play("wait 2");
    // Index 4 is free again and is reused, but the room goes to the front: the order follows the
    // time of saving, not the index.
    EXPECT_THAT(Indexes(), ElementsAre(4, 10, 9, 8, 7, 6, 5, 3, 2, 1));
}

TEST_F(SavedRoomsTest, WhatCannotBeSavedIsSaidAndLosesNothing) {
    ReachMain();
    OpenSavedRooms();
    SaveRoom();
    const auto counted = User().ReviewCheckValueInfo.DecorationSaveCount;
    EXPECT_EQ(counted, 1);
    {
        // The fault lasts until the end of this block. Saving and deleting both have to write the
        // room data, so both must report the failure.
        const Files::WriteFault fault(Breaking("DecorationInfo"));
        SaveRoom();
        Answer("SAVE_FAILED");
        Tap("DeleteRoom");
        Answer("DECORATION_DATA_DELETE");
        Answer("SAVE_FAILED");
        log.TakeError("DecorationInfo");
    }
    {
        // The box holds her own language alone; what went wrong with the file is for the log.
        OptionDataManager::Instance().SetLanguageType(LanguageType::Korean);
        // Room 1 exists, so the next picture is number 2. This time it is the picture that cannot
        // be written, and the room must not be listed without it.
        const Files::WriteFault fault(Breaking("ScreendShot_2"));
        SaveRoom();
        Play("until Confirm 3");
        EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription("SAVE_FAILED")));
        EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Fail"))));
        Play("tap Confirm\nwait 0.5");
        log.TakeError("ScreendShot_2");
        EXPECT_TRUE(log.TakeWarning("SaveScreenShotLocal Fail"));
        OptionDataManager::Instance().SetLanguageType(LanguageType::English);
    }
    // Room 1 outlasts the failed deletion together with its picture, neither failed save leaves a
    // room or a picture behind, and the count of saves stays at 1.
    EXPECT_THAT(Indexes(), ElementsAre(1));
    EXPECT_EQ(Reachable("SavedRoom"), 1);
    EXPECT_EQ(User().ReviewCheckValueInfo.DecorationSaveCount, counted);
    EXPECT_TRUE(std::filesystem::exists(PictureFiles::GetScreenShotPath(1)));
    EXPECT_FALSE(std::filesystem::exists(PictureFiles::GetScreenShotPath(2)));
}

}  // namespace
}  // namespace Vorn
