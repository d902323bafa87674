/*
 * Edits the player's profile through its popup and compares what the page, the save and the
 * picture file hold afterwards. ChangeEverything touches picture, skin, name and introduction in
 * one go, so that saving, leaving and a failed save can each be tested on all of them. The photo
 * is plain green, which lets a single pixel of a screenshot tell whether it is shown. Edit has to
 * come first, from the page.
 */
#include "data/saves/pictures/PictureFiles.h"
#include "engine/core/Files.h"
#include "engine/image/Png.h"
#include "game/mission/profile/SkinScrollController.h"
#include "play/mission/MissionTest.h"

namespace Vorn {
namespace {

constexpr Pixel Green{0, 200, 0, 255};

class ProfileTest : public MissionTest {
protected:
    void Edit() { Play("until EditProfile 1\ntap EditProfile\nwait 0.3"); }
    /// Everything that can be changed; the introduction is still being typed.
    void ChangeEverything() {
        OfferPhoto(Bitmap({300, 200}, Green));
        Play(R"(tap ChangePicture
            wait 0.5
            tap ChooseSkin 1
            tap NameField
            type  😀별
            tap IntroductionField
            type 🎀!)");
    }
    Pixel ShownPicture() { return Shot().At(116, 218); }
    Pixel TitleBar() { return Shot().At(150, 50); }
};

TEST_F(ProfileTest, KeepsWhatSheSaves) {
    ReachPage();
    const Pixel rose = TitleBar();
    Edit();
    ChangeEverything();
    Play("tap SaveProfile\nwait 0.3");
    EXPECT_THAT(EventsOf("mission_predit_btn_done"),
                ElementsAre("mission_predit_btn_done_pic", "mission_predit_btn_done_name",
                            "mission_predit_btn_done_intro", "mission_predit_btn_done_skin"));

    // The photo of 300 by 200 is kept as a square of 128.
    EXPECT_EQ(ReadPicture(PictureFiles::GetProfilePath()).Size(), Int2(128));

    // The first pass reads the page right after the save, the second after a restart, when the
    // values can come from the files alone.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        EXPECT_THAT(Texts(), AllOf(Contains("Little Star별"), Contains("One new look every day!")));
        EXPECT_EQ(ShownPicture(), Green);
        EXPECT_NE(TitleBar(), rose);
        if (restarted) break;
        Play("restart");
        ReachPage();
    }
}

TEST_F(ProfileTest, ChangesNothingWhenSheLeavesOrTheSaveFails) {
    ReachPage();
    const Pixel rose = TitleBar();
    Edit();
    ChangeEverything();
    {
        // The block ends the failure before the message is answered, so that later writes go
        // through.
        const Files::WriteFault fault(Breaking("UserInfo"));
        Play("tap SaveProfile");
        log.TakeError("UserInfo");
    }
    Answer("SAVE_FAILED");
    EXPECT_THAT(Texts(), Contains("Little Star별")) << "she can try again";

    Play("back\nuntil StartStage 1\nwait 0.3");
    EXPECT_EQ(User().NickName(), "Little Star");
    EXPECT_NE(ShownPicture(), Green);
    EXPECT_EQ(TitleBar(), rose);
    EXPECT_FALSE(std::filesystem::exists(PictureFiles::GetProfilePath()));

    Edit();
    EXPECT_EQ(SkinScrollController::Instance()->SelectSkinIndex(), 1);
    // The picker is left without a photo, so there is nothing to save, and the events below hold
    // no done for this save or for the failed one.
    Play("pick cancel\ntap ChangePicture\nwait 0.5\ntap SaveProfile");
    EXPECT_THAT(EventsOf("mission_predit_btn_"),
                ElementsAre("mission_predit_btn_pic", "mission_predit_btn_cancel", "mission_predit_btn_pic"));
}

TEST_F(ProfileTest, HerPictureComesFromThePickerWhichRefusesABrokenFile) {
    std::filesystem::create_directories(options.picturesFolder);
    ASSERT_TRUE(Files::Write(options.picturesFolder / "me.png", Png::Encode(Bitmap({300, 200}, Green))));
    ReachPage();
    Edit();
    // The first pick yields an empty file, which ends in a message to confirm. The second opens
    // the picker on the pictures folder, where me.png was put before the game started.
    Play("pick " + folder.Write("empty.png", "").string() + R"(
        tap ChangePicture
        until Confirm 2
        tap Confirm
        until ChangePicture 1
        tap ChangePicture
        until PickerPicture 2
        tap PickerPicture
        until PickerUse 2
        tap PickerUse
        until SaveProfile 2
        tap SaveProfile
        wait 0.3)");
    EXPECT_EQ(ShownPicture(), Green);
}

TEST_F(ProfileTest, PostsAndFollowersUnlockSkins) {
    // The likes are chosen to leave her one follower short: still 999 after the post below, and 1k
    // once she likes a post herself.
    ReachPage({1, 1997});
    Edit();
    EXPECT_EQ(Reachable("ChooseSkin"), 2);
    EXPECT_THAT(Texts(), AllOf(Contains("Posts: 3"), Contains("Followers: 1k")));

    Play("tap @OnClcickExitBtn\nwait 0.3");

    EnterStage(FreeStage);
    Post();
    Edit();
    EXPECT_EQ(Reachable("ChooseSkin"), 3) << "three posts, and 999 followers";

    Play("back\nwait 0.3\ntap LikePost");
    Edit();
    // The number counts the skins within reach from 0, so 3 is the fourth, which has just been
    // unlocked; its own index is 5.
    Play("tap ChooseSkin 3\ntap SaveProfile");
    EXPECT_EQ(User().SkinIndex, 5);
}

}  // namespace
}  // namespace Vorn
