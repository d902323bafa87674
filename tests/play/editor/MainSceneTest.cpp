/*
 * Checks what the main screen does when it comes up: making the two default characters and their
 * pictures, repairing those of older players, giving the reward for coming back, and loading its
 * scene a second time. Most tests first bring the saves, the clock or the disk into a certain
 * state, then let the game reach the main screen and look at the saves. State that the screen
 * reads as it starts must be set before ReachMain.
 */
#include "data/GlobalValueUtility.h"
#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/lookups/LocalPushRewardUtility.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "game/MainScene.h"
#include "play/harness/MainScreenTest.h"
#include "startup/LoginManager.h"

namespace Vorn {
namespace {

using MainSceneTest = MainScreenTest;

TEST_F(MainSceneTest, TheTwoDefaultCharactersAreMadeOnlyOnce) {
    ReachMain();
    ASSERT_EQ(Characters().size(), 2U);
    EXPECT_EQ(Characters()[0].Gender, Gender::Male);
    EXPECT_THAT(Characters()[0].PartsList, ElementsAre(102, 202, 302, 402, 502, 602, 702, 802));
    EXPECT_EQ(Characters()[1].Gender, Gender::Female);

    // An empty list must not be taken for a new player: someone who has deleted both characters
    // does not get them back.
    Characters().clear();
    ASSERT_TRUE(Saves().SaveCharacterInfoData());
    Play("restart");
    ReachMain();
    EXPECT_THAT(Characters(), IsEmpty());
}

TEST_F(MainSceneTest, TheDefaultCharactersArePosedForTheirPicturesHoweverLongAFrameTakes) {
    ReachTitle();
    Play("tap Start");
    // Each frame counts for twelve, as on a slow machine. A start that never arrives fails rather than hangs.
    for (int frame = 0; Scene() != "Main" || Popups().empty(); ++frame) {
        ASSERT_LT(frame, 2000) << "the main screen never came";
        // Set again before each frame, so that it holds even if something has changed it in the
        // meantime.
        Time::SetScale(12);
        Play("frames 1");
    }
    ASSERT_EQ(Characters().size(), 2U);
    for (const LocalCharacter& character : Characters()) {
        const std::string file = PictureFiles::GetCharacterPath(character.CharacterIndex);
        const Bitmap picture = Bitmap::Decode(*Files::Read(file), file);
        // The spot is covered when the doll stands in its pose; a picture taken too early would be
        // transparent here.
        EXPECT_EQ(picture.At(480, 820).a, 255) << "a leg, in " << file;
    }
}

TEST_F(MainSceneTest, DefaultCharactersMadeOnAFullDiskGetTheirPicturesLater) {
    {
        // Names with .png fail and others do not, so the characters are saved without their
        // pictures. The fault ends with the block, and the next start can make up for them.
        const Files::WriteFault fault(Breaking(".png"));
        ReachMain();
    }
    Play("wait 1\nrestart");
    ReachMain();
    Play("until NewCharacter");
    EXPECT_TRUE(PictureFiles::GetCharacterImage(1) && PictureFiles::GetCharacterImage(2));
}

TEST_F(MainSceneTest, AnOlderPlayersCharactersGetNewPicturesAndNoCompany) {
    ReachTitle();
    User().SetMigrationComplete(false);
    // Stands for saves from before the migration. The numbers 7 and 4 and the short outfits differ
    // from the defaults, so characters made anew would be noticed.
    Characters() = {{7, Gender::Male, {102, 602, 702}, 101}, {4, Gender::Female, {101, 601, 701}}};
    ReachMain();
    Play("until @OnClickCharacterPlusBtn\nrestart");

    // Still two: the default characters are not added to those the player has.
    ASSERT_EQ(Characters().size(), 2U);
    EXPECT_THAT(Characters()[0].PartsList, ElementsAre(102, 602, 702));
    EXPECT_EQ(Characters()[0].MotionIndex, 101);
    EXPECT_TRUE(PictureFiles::GetCharacterImage(7) && PictureFiles::GetCharacterImage(4));
    EXPECT_TRUE(User().MigrationComplete());
    // Making pictures anew does not count as a save by the player.
    EXPECT_EQ(User().ReviewCheckValueInfo.CharacterSaveCount, 0);
}

TEST_F(MainSceneTest, APlayerWhoComesBackWhenRemindedGetsHerRewardOnce) {
    ReachTitle();
    const auto& rows = LocalPushRewardUtility::GetLocalPushDataList();
    const auto found = std::ranges::find(rows, LocalPushRewardType::Parts, &LocalPushRewardCSVData::RewardType);
    ASSERT_NE(found, rows.end());
    // A copy, because the row is still needed after the restart.
    const LocalPushRewardCSVData row = *found;
    // The day is arbitrary, but the time of day is the moment at which the row's reward begins.
    const DateTime now = DateTime(2027, 3, 9) + row.LastLoginRewardStartTime.TimeOfDay();
    // Exactly as many days ago as the row asks for, the least that should count.
    User().SetLastLoginTime(now.AddDays(-row.LastLoginCheckDayCount));
    Play("clock " + now.Format("yyyy-MM-ddTHH:mm:ss"));
    ReachMain();
    Play("until @OnClickRewardBtn\nwait 0.2\ntap @OnClickRewardBtn\nwait 0.3");
    EXPECT_EQ(GlobalValueUtility::PushRewardIndex(), row.Index);

    Play("restart");
    ReachMain();
    // Just the usual popup: the reward is not offered a second time.
    EXPECT_THAT(Popups(), ElementsAre("ThumbnailUI"));
    EXPECT_TRUE(Saves().PurchaseInfo().IsRewardPurchasePartsItem(row.RewardValue));
}

TEST_F(MainSceneTest, TheSceneCanBeLoadedAgainWithDollsOutOfTheirPools) {
    ReachMain();
    Play("tap @OnClickCharacterBtn\ntap @OnClickCharacterPlusBtn\nwait 0.2");
    // Turns empty when the scene is destroyed, which shows below that the old one is really gone.
    const Ref<MainScene> first = dynamic_cast<MainScene*>(SceneBase::Current());
    first->TestRe();
    Play("wait 1\nuntil @OnClickCharacterPlusBtn");
    ASSERT_FALSE(first);
    LoginManager::Instance().LoginDoneCallback();
    Play("tap @OnClickCharacterBtn\nuntil Doll 1\ntap @OnClickCharacterPlusBtn\nwait 0.2");
    // A full set of eight parts shows that the pool still hands out dolls that can be dressed
    // after the reload.
    EXPECT_EQ(Doll().CurrentPartsIndexList().size(), 8U);
}

}  // namespace
}  // namespace Vorn
