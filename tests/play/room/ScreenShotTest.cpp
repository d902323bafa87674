/*
 * Tests the capture screen, from which a picture can be saved, shared or left behind for other
 * pages. Pictures are read back from the disk and compared with the screen, and the album's size
 * is followed through one save and two shares, so the steps of the first test depend on their
 * order.
 */
#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

class ScreenShotTest : public MainScreenTest {
protected:
    // Reads the folder anew at each call. A missing folder gives an empty list, where the iterator
    // would throw. The order of the files is unspecified, so front names a certain picture only
    // while there is just one.
    std::vector<std::filesystem::path> Album() const {
        const std::filesystem::path album = options.picturesFolder / "Velvane";
        if (!exists(album)) return {};
        return {std::filesystem::directory_iterator(album), std::filesystem::directory_iterator()};
    }
};

TEST_F(ScreenShotTest, PicturesShowTheRoomWithNoButtonsOrHints) {
    ReachMain();
    Flats().AddUIItem(Bubble, {}, {0, 300, 0}, Vec3(1), Quat());
    Tap("Capture");
    EXPECT_EQ(Reachable("Settings") + Reachable("PlacedPicture") + Reachable("NewCharacter"), 0);
    {
        // The failed save comes first and must not be counted, so the count is 1 after the good
        // one.
        const Files::WriteFault fault(Breaking(".png"));
        Tap("SavePicture");
        Answer("PICTURE_SAVE_FAILED");
        log.TakeError(".png");
        EXPECT_EQ(User().ReviewCheckValueInfo.ScreenShotCount, 0);
    }
    const std::string saved = LanguageUtility::GetDescription("PICTURE_SAVED");
    EXPECT_THAT(Texts(), Not(Contains(saved)));
    // The notice is looked for about 0.5, 0.9 and 1.2 seconds after the tap: there twice, then
    // gone.
    Play("wait 1\ntap SavePicture\nwait 0.5");
    EXPECT_THAT(Texts(), Contains(saved)) << "she is told where it went";
    Play("wait 0.4");
    EXPECT_THAT(Texts(), Contains(saved)) << "for a second";
    Play("wait 0.3");
    EXPECT_THAT(Texts(), Not(Contains(saved)));
    EXPECT_EQ(User().ReviewCheckValueInfo.ScreenShotCount, 1);
    ASSERT_EQ(Album().size(), 1);
    const Bitmap picture = ReadPicture(Album().front());
    const Bitmap screen = Shot();
    ASSERT_EQ(picture.Size(), screen.Size());
    EXPECT_NE(picture.At(360, 1200), screen.At(360, 1200));
    // This patch lies inside the empty bubble, where a hint to type would break the plain white.
    const Bitmap blank({200, 40}, {255, 255, 255, 255});
    EXPECT_TRUE(picture.Cropped({260, 306}, blank.Size()) == blank);
    EXPECT_TRUE(screen.Cropped({260, 306}, blank.Size()) == blank) << "nor does the page, where she cannot type";

    // Each share lasts in the album, where the next capture does not overwrite it.
    for (int share = 0; share < 2; ++share) {
        Play(
            "tap SharePicture\nuntil ShareOpen\nwait 0.5\ntap ShareOpen\ntap ShareShowFolder\ntap ShareCopyPath\nback");
        // One saved picture and the shares so far: two files after the first share, three after
        // the second.
        ASSERT_EQ(Album().size(), 2U + share);
        const std::string copy = Game().Answers().clipboard;
        EXPECT_THAT(Album(), Contains(copy));
        EXPECT_EQ(ReadPicture(copy).Size(), Int2(1440, 2560));
        EXPECT_THAT(Opened(),
                    testing::IsSupersetOf({"file://" + copy, "file://" + Album().front().parent_path().string()}));
        Play("wait 1");
    }
    EXPECT_THAT(Events(), testing::IsSupersetOf({"main_cap_save", "main_cap_share"}));
}

TEST_F(ScreenShotTest, ItOpensThePagesAndEveryWayOutBringsTheMenuBack) {
    ReachRoom();
    for (const char* leave : {"back", "tap CloseScreenShot", "tap 360 500"}) {
        SCOPED_TRACE(leave);
        // Capture starts with a list open, and the menu must come back from that state too.
        OpenCategory("BG");
        Tap("Capture");
        Tap("PicturesPage");
        Tap("NewsPage");
        Play(std::string(leave) + "\nframes 2");
        EXPECT_THAT(Popups(), ElementsAre("ThumbnailUI"));
        EXPECT_EQ(Reachable("NewCharacter") + Reachable("Capture"), 2);
    }
    EXPECT_EQ(Opened().at(0), LanguageUtility::GetDescription("SHARE_INSTARGRAM_URL"));
    EXPECT_EQ(Opened().at(1), LanguageUtility::GetDescription("SHARE_TWITTER_URL"));
    EXPECT_THAT(Events(), testing::IsSupersetOf({"main_cap_instar", "main_cap_twitter"}));
}

}  // namespace
}  // namespace Vorn
