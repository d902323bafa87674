/*
 * Plays through the ways in which a locked item becomes hers: a video watched to its end, or a
 * gift. An unlock runs from the tap on the cell through a question, the video and a message to a
 * record in the purchase data, after which the item is put on or placed. The tests check that
 * whole path by the cell's badges, the logged events and the record itself, partly after a
 * restart.
 */
#include "game/room/DecorationBGController.h"
#include "game/room/DecorationUIListController.h"
#include "play/harness/MainScreenTest.h"
#include "startup/LoginManager.h"

namespace Vorn {
namespace {

constexpr int NewLockedEyes = 213;
constexpr int LockedEyes = 208;
constexpr int LockedMotion = 4;
constexpr int LockedSet = 1105;
constexpr int LockedBackground = 1009;
constexpr int LockedSticker = 4011;
constexpr int RewardEyes = 212;

class UnlockTest : public MainScreenTest {
protected:
    // Needs an item that is still locked and not marked new, since a new one asks a different
    // question. The video's outcome is set before the tap, because the first answer already starts
    // it; the second answers the message that the item is hers.
    void Unlock(int index) {
        Play("ad reward");
        Pick(index);
        Answer("MAIN_USING_TICKET_NOTENOUGH");
        Answer("AD_REWARD_MSG_GET_ITEM");
    }
};

TEST_F(UnlockTest, OnlyAVideoWatchedToItsEndUnlocksAndThenForGood) {
    ReachMain();
    Dress();
    OpenTab("Eyes");
    EXPECT_THAT(Badges(NewLockedEyes), ElementsAre("NewBadge", "NewVideo"));

    Pick(NewLockedEyes);
    Answer("AD_REWARD_NEW_ITEM", "Cancel");
    // A skipped video ends without a word, while one that fails or has nothing to show reports a
    // load failure. None of the three may unlock the item, so the same badges must be back each
    // time.
    for (const std::string outcome : {"skip", "fail", "empty"}) {
        SCOPED_TRACE(outcome);
        NewEvents();
        Play("ad " + outcome);
        Pick(NewLockedEyes);
        Answer("AD_REWARD_NEW_ITEM");
        if (outcome != "skip") Answer("AD_LOADFAIL");
        Play("until TakeOff");
        EXPECT_THAT(NewEvents(), ElementsAre("new_item_get_pop", "new_item_get_reward_view"));
        EXPECT_THAT(Badges(NewLockedEyes), ElementsAre("NewBadge", "NewVideo"));
    }

    Play("ad reward");
    Pick(NewLockedEyes);
    Answer("AD_REWARD_NEW_ITEM");
    Answer("AD_REWARD_MSG_GET_ITEM");
    EXPECT_THAT(NewEvents(), ElementsAre("new_item_get_pop", "new_item_get_reward_view", "new_item_get_reward_done",
                                         "ticket_used_female_Eyes"));
    // The video mark has gone and the item is worn, but it still counts as new.
    EXPECT_THAT(Badges(NewLockedEyes), ElementsAre("Worn", "NewBadge"));

    Play("restart");
    ReachMain();
    Dress();
    OpenTab("Eyes");
    // No question is answered here: a plain tap has to be enough once the item is unlocked.
    Pick(NewLockedEyes);
    EXPECT_TRUE(Editor().IsEquipParts(NewLockedEyes));
}

TEST_F(UnlockTest, TheRewardGoesToTheTappedItemWhateverItsCellShowsByThen) {
    ReachMain();
    Dress();
    OpenTab("Eyes");
    EXPECT_THAT(Badges(LockedEyes), ElementsAre("Video"));
    Pick(LockedEyes);
    Answer("MAIN_USING_TICKET_NOTENOUGH");

    // Fills the grid with hair while the video is still up, so the tapped cell no longer stands
    // for the eyes. The reward must follow the item remembered at the tap, not the cell.
    SmallGrid().LoadData(ThumbnailType::Parts, Gender::Female, Parts::Hair, false);
    Play("until PromotionCollect\ntap PromotionCollect");
    Answer("AD_REWARD_MSG_GET_ITEM");
    EXPECT_THAT(Unlocks().ADPurchasePartsItemList, ElementsAre(LockedEyes));
    EXPECT_TRUE(Editor().IsEquipParts(LockedEyes));
}

TEST_F(UnlockTest, EachKindOfItemHasItsOwnRecordAndEvents) {
    // The first three events are the same for each kind. Items for the room end with two more, the
    // ticket used and the thing added; those of the editor end with the ticket alone.
    const auto unlockedWith = [](const auto&... last) {
        return ElementsAre("ticket_pop_notenough", "ticket_pop_notenough_reward_btn", "ticket_pop_notenough_reward",
                           last...);
    };
    ReachMain();
    Tap("BGTab");
    NewEvents();
    Unlock(LockedBackground);
    EXPECT_THAT(NewEvents(), unlockedWith("ticket_used_BG", "main_add_BG"));
    EXPECT_EQ(Background().BGItemIndex(), LockedBackground);
    EXPECT_THAT(Badges(LockedBackground), IsEmpty());

    Tap("Decoration_2DTab");
    NewEvents();
    Unlock(LockedSticker);
    EXPECT_THAT(NewEvents(), unlockedWith("ticket_used_2D", "main_add_2d"));
    EXPECT_EQ(Flats().UIItemCount(), 1);

    Tap("CharacterTab");
    Dress();
    OpenTab("Set");
    NewEvents();
    Unlock(LockedSet);
    EXPECT_THAT(NewEvents(), unlockedWith("ticket_used_female_Set"));
    OpenTab("Motion");
    NewEvents();
    Unlock(LockedMotion);
    EXPECT_THAT(NewEvents(), unlockedWith("ticket_used_female_motion"));

    Play("restart");
    // Backgrounds and stickers share one record, in the order of unlocking, and sets count as
    // parts. Motions have their own record.
    EXPECT_THAT(Unlocks().ADPurchaseDecorationItemList, ElementsAre(LockedBackground, LockedSticker));
    EXPECT_THAT(Unlocks().ADPurchasePartsItemList, ElementsAre(LockedSet));
    EXPECT_THAT(Unlocks().ADPurchasemotionItemList, ElementsAre(LockedMotion));
}

TEST_F(UnlockTest, SheIsToldWhenTheUnlockCannotBeSavedOrTheLoginIsNotDone) {
    ReachMain();
    Tap("Decoration_2DTab");
    {
        // The fault is confined to these braces, so that the login check below runs without it.
        const Files::WriteFault fault(Breaking("PurchaseInfo"));
        Unlock(LockedSticker);
        log.TakeError("PurchaseInfo");
        Answer("SAVE_FAILED");
        // The sticker stays unlocked in the running game although the record could not be written.
        EXPECT_THAT(Badges(LockedSticker), IsEmpty());
    }
    LoginManager::Instance().Init();
    Tap("BGTab");
    NewEvents();
    Pick(LockedBackground);
    Answer("MAIN_USING_TICKET_NOTLOGINED");
    EXPECT_THAT(NewEvents(), IsEmpty());
}

TEST_F(UnlockTest, AGiftLeadsItsListAndIsNewForADay) {
    ReachMain();
    // Given before the editor opens, so that the list of eyes is built with the gift in it.
    Unlocks().AddRewardPurchasePartsItem(RewardEyes);
    Dress();
    OpenTab("Eyes");
    EXPECT_EQ(SmallGrid().SlotAt<ThumbnailScrollUI>(1)->CurrentInfo()->Index, RewardEyes);
    EXPECT_THAT(Badges(RewardEyes), ElementsAre("NewBadge"));

    Play("clock 2027-01-06T11:00:00");
    // Badges are decided when a list is filled. The open tab cannot be tapped again, so the way
    // back to the eyes leads through another tab.
    Tap("FaceTab");
    Tap("EyesTab");
    EXPECT_THAT(Badges(RewardEyes), IsEmpty());
}

}  // namespace
}  // namespace Vorn
