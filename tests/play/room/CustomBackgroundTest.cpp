/*
 * Checks photos that the player imports as a background: how she edits them, what is stored, how
 * many are kept and what happens to a room whose photo is gone. Import opens the editor on a
 * two-coloured photo, and Keep or a cancel closes it again. The results are read from the list of
 * stored indexes, the picture files and single pixels, whose colour tells which part of the photo
 * or backdrop lies there.
 */
#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

// Red and Blue are the halves of the photo, so a pixel also shows which way it is turned.
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
// Blush surrounds the photo when the editor opens with its usual palette, and Butter is the paint
// used in its place. Neither occurs in the photo.
constexpr Pixel Blush{0xFF, 0xE3, 0xEC, 0xFF};
constexpr Pixel Butter{0xFF, 0xD9, 0x78, 0xFF};

class CustomBackgroundTest : public MainScreenTest {
protected:
    /// Opens the editor on a photo whose left half is red and whose right half is blue.
    void Import(Int2 size = {80, 40}) {
        Bitmap photo(size, Blue);
        photo.Paste(Bitmap({size.x / 2, size.y}, Red), {0, 0});
        OfferPhoto(photo);
        OpenCategory("BG");
        Play("tap ImportBackground\nuntil SavePhoto\nframes 2");
    }

    void Keep() { Play("tap SavePhoto\nwait 1.5"); }

    bool CanPaint() {
        // The tap goes to a place and not to a name, so a button that is hidden or covered opens
        // nothing. A palette that did open is closed again, which leaves the editor as it was.
        TapAt({644, 1200});
        const bool opened = Reachable("Paint") > 0;
        if (opened) Tap("ClosePalette");
        return opened;
    }

    static std::vector<int> Stored() {
        std::vector<int> indexes;
        // The order is that of the list, with the newest first.
        for (const auto& entry : Saves().CustomBGInfo().CustomBGList) indexes.push_back(entry.Index);
        return indexes;
    }

    static bool HasPicture(int index) { return exists(PictureFiles::CaptureScreenShotLocalBGName(index)); }
};

TEST_F(CustomBackgroundTest, ThePhotoIsKeptAsSheMovedTurnedSizedAndPaintedIt) {
    ReachRoom();
    Tap("Character1");
    const Vec3 doll = Thing(0).Position();
    Import();
    // Going back does not leave the editor, so an edit is not lost that way.
    Play("back\nframes 2");
    EXPECT_THAT(Popups(), ElementsAre("CustomBGController"));

    Tap("TurnPhoto");  // Now 360 wide and 720 high, with the red half on top.
    // The turned photo reaches from y 280 to 1000. Moved up by 100 it reaches from 180 to 900, and
    // its halves meet at 540, where the pinch is centred.
    Drag({285, 640}, {285, 540});
    // A hundredth of 720 would be about 7 pixels, but the photo stops shrinking before that: blue
    // is still found 60 pixels below its middle.
    Play("pinch 360 540 0.01");
    Tap("PaintBackdrop");
    Play("tap Paint 2\nframes 2");
    Tap("ClosePalette");
    Keep();
    EXPECT_THAT(Events(), Contains("bgimport_btn_pic_save"));
    EXPECT_EQ(Thing(0).Position(), doll);
    EXPECT_TRUE(Background().IsCustomBG());
    EXPECT_EQ(Reachable("OpenList"), 1);

    const Bitmap kept = ReadPicture(options.dataFolder / "LocalScreenShot/CustomBG/CustomBG_0.png");
    ASSERT_EQ(kept.Size(), Int2(720, 1280));
    EXPECT_EQ(kept.At(360, 520), Red);
    EXPECT_EQ(kept.At(320, 600), Blue) << "the doll stands here";
    EXPECT_EQ(kept.At(360, 190), Butter) << "the photo reached here before the pinch";
    EXPECT_EQ(kept.At(650, 68), Butter) << "the save button is here";

    // The next photo starts afresh, and leaving keeps nothing.
    Import();
    const Bitmap fresh = Shot();
    // Unturned, the photo is 720 wide and 360 high and lies between y 460 and 820, so 640 is
    // inside it and 300 is above.
    EXPECT_EQ(fresh.At(20, 640), Red);
    EXPECT_EQ(fresh.At(20, 300), Blush);
    Tap("CancelPhoto");
    EXPECT_EQ(Events().back(), "bgimport_btn_pic_cancel");
    EXPECT_THAT(Stored(), ElementsAre(0));
}

TEST_F(CustomBackgroundTest, AnEmptyBubbleInvitesHerToTypeOnlyWhileTheEditorIsAway) {
    ReachRoom();
    Flats().AddUIItem(Bubble, {}, {0, 300, 0}, Vec3(1), Quat());
    const std::string hint = LanguageUtility::GetDescription("SPEECH_BUBBLE_PLACEHOLDER");
    Play("frames 2");
    EXPECT_THAT(Texts(), Contains(hint));
    Import();
    EXPECT_THAT(Texts(), Not(Contains(hint))) << "she cannot type into it from the editor";
    Play("tap CancelPhoto\nframes 2");
    EXPECT_THAT(Texts(), Contains(hint));
}

TEST_F(CustomBackgroundTest, PaintIsOfferedWheneverTheBackdropShows) {
    ReachRoom();
    Import({40, 80});
    // Fitted to the screen the photo is 640 by 1280, and a pinch of 1.2 makes it 768 by 1536,
    // which covers everything. Turned on its side, it leaves backdrop above and below.
    Play("pinch 360 640 1.2\nframes 2");
    EXPECT_FALSE(CanPaint());
    Tap("TurnPhoto");
    EXPECT_TRUE(CanPaint());

    // However far it is pushed, some of it stays to be seen.
    for (int i = 0; i < 6; ++i) Drag({100, 640}, {700, 640});
    EXPECT_NE(Shot().At(700, 640), Blush);
}

TEST_F(CustomBackgroundTest, APaletteWhoseDefaultIsNotInItStartsWithItsFirstPaint) {
    // The list has paints 0 and 1, so the default of 2 lies past its end. The folder must be added
    // before ReachRoom starts the game.
    folder.Write("palette/ScriptableObject/BGColorListScriptableObject.yaml",
                 "_defaultSelectColorIndex: 2\n_bgColorList: [\"#FFD978\", \"#FFE3EC\"]\n");
    options.extraResources.push_back(folder / "palette");
    ReachRoom();
    Import();
    EXPECT_TRUE(log.TakeWarning("no paint 2"));
    EXPECT_THAT(Popups(), ElementsAre("CustomBGController"));
    EXPECT_EQ(Reachable("OpenList") + Reachable("Capture"), 0) << "the menu makes way for the editor";
    EXPECT_EQ(Shot().At(20, 300), Butter);
    Tap("PaintBackdrop");
    EXPECT_EQ(Reachable("Paint"), 2);
}

TEST_F(CustomBackgroundTest, TheThirdDropsTheOldestUnlessItCannotBeSaved) {
    ReachRoom();
    Import();
    Keep();
    Place("Decoration_2D", Heart);
    // The room is saved with photo 0 behind it, the one that is dropped later on.
    OpenSavedRooms();
    SaveRoom();
    Import();
    Keep();
    {
        Import();
        // The fault lasts until the end of these braces. The failed save must drop neither photo 0
        // nor leave a picture 2 behind, and the next Keep can use index 2.
        const Files::WriteFault fault(Breaking("CustomBG.data"));
        Keep();
        Answer("SAVE_FAILED");
        log.TakeError("CustomBG.data");
    }
    EXPECT_THAT(Stored(), ElementsAre(1, 0));
    EXPECT_THAT((std::vector{HasPicture(0), HasPicture(1), HasPicture(2)}), ElementsAre(true, true, false));
    EXPECT_EQ(Background().BGItemIndex(), 1);

    Import();
    Keep();
    EXPECT_THAT(Stored(), ElementsAre(2, 1));
    EXPECT_FALSE(HasPicture(0));

    // The room that used it comes back on the plain backdrop.
    OpenSavedRooms();
    Tap("SavedRoom");
    Answer("SAVE_MESSAGE_LOADING2");
    EXPECT_EQ(Flats().UIItemCount(), 1);
    EXPECT_EQ(Background().BGItemIndex(), 0);
    EXPECT_TRUE(Background().IsCustomBG());
    // The left half of the photo would be red here, had it come back with the room.
    EXPECT_THAT(Shot().At(20, 700), AllOf(testing::Ne(Red), testing::Ne(Blush)));
}

}  // namespace
}  // namespace Vorn
