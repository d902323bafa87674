/*
 * Makes each kind of offer due, then accepts, declines or spoils it, and comes back on a later
 * date to see whether it is made again. Offers depend on counts of what she did and on the date,
 * so the helpers repeat edits and ComeBack sets the clock and restarts. Popups().front() is the
 * popup on top, which tells whether an offer has come. Gifts are read from the unlocks, where a
 * repeated one would show in the count.
 */
#include "data/tables/lookups/AppRecommendRewardUtility.h"
#include "data/tables/lookups/AppRecommendUtility.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Files.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

class OffersTest : public MainScreenTest {
protected:
    /// Opens the editor on a new doll, which is what makes offers due.
    void BeginDoll() { Play("tap NewCharacter\nwait 0.5"); }
    void AbandonDoll() { Play("back\nwait 0.5\ntap @ClickCancelBtn\nwait 0.5\ntap @OnClickTopBtn\nwait 0.5"); }

    void ComeBack(std::string_view date) {
        // The clock is set before the restart, so that the new start already sees the new date.
        Play(fmt::format("clock {}\nrestart", date));
        ReachMain();
        Play("wait 0.5");
    }

    void MakePackageDue() {
        // The first doll brings no package yet; it is abandoned, and beginning the second makes
        // the package due.
        BeginDoll();
        AbandonDoll();
        BeginDoll();
        ASSERT_EQ(Popups().front(), "ADPackagePop");
    }

    /// Editing counts towards the recommended app alone.
    void EditUntilRecommended(int edits) {
        // Counts from 1, so all edits but the last must stay quiet: with 3, two pass without an
        // offer and the third brings it; with 1, the first does.
        for (int i = 1; i < edits; ++i) {
            Play("tap @OnClickChangeCharacterBtn\nwait 0.5");
            ASSERT_EQ(Popups().front(), "ThumbnailUI");
            AbandonDoll();
        }
        Play("tap @OnClickChangeCharacterBtn\nwait 0.5");
        ASSERT_EQ(Popups().front(), "AppRecommendPop");
    }
};

TEST_F(OffersTest, APackageStaysOnOfferUntilItsVideoIsWatched) {
    ReachMain();
    MakePackageDue();
    Play("ad fail\ntap Watch\nuntil @ClickConfirmBtn\nwait 0.5");
    EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription("AD_LOADFAIL")));
    Play("tap @ClickConfirmBtn\nwait 0.5\nback");

    ComeBack("2027-01-05T11:00:00");
    ASSERT_EQ(Popups().front(), "ADPackagePop");
    Play("ad skip\ntap Watch\nwait 2");
    {
        // Refuses every write, so the video is watched to its end but the package cannot be saved,
        // and must not count as hers.
        const Files::WriteFault diskFull([](auto, const auto&) { return true; });
        Play("ad reward\ntap Watch\nuntil @ClickConfirmBtn\nwait 0.5");
        EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription("SAVE_FAILED")));
        EXPECT_THAT(Unlocks().ADPurchasePackageIndexList(), IsEmpty());
    }
    // Writes work again here, and the same package can still be earned by another video.
    Play("tap @ClickConfirmBtn\nwait 2\nad reward\ntap Watch\nuntil ThankYou\ntap ThankYou\nwait 0.5");
    EXPECT_EQ(Events().back(), "adpackage_pop_btn_get_reward");

    ComeBack("2027-01-05T12:00:00");
    EXPECT_THAT(Popups(), ElementsAre("ThumbnailUI"));
    EXPECT_EQ(Unlocks().ADPurchasePackageIndexList().size(), 1U);
}

TEST_F(OffersTest, ADeclinedPackageRestsUntilAnotherDate) {
    ReachMain();
    MakePackageDue();
    Play("tap @OnClickExitBtn\nwait 0.5");
    EXPECT_EQ(Events().back(), "adpackage_pop_close");
    // The count alone would make the package due, so on the same day it is the earlier decline
    // that holds it back. It is saved at once, because ComeBack restarts the game.
    User().ADPackageRewardCharacterDecorationCount = 2;
    Saves().SaveUserInfoData();

    ComeBack("2027-01-05T23:00:00");
    EXPECT_THAT(Popups(), ElementsAre("ThumbnailUI"));
    // The same day of the next month, which a comparison of the day alone would take for the date
    // of the decline.
    ComeBack("2027-02-05T10:00:00");
    EXPECT_EQ(Popups().front(), "ADPackagePop");
}

TEST_F(OffersTest, ARecommendedAppComesBackAfterADeclineAndGivesItsGiftsOnce) {
    ReachMain();
    EditUntilRecommended(3);
    Play("tap NotNow\nwait 0.5");
    EXPECT_EQ(Events().back(), "app_recommend_pop_x");
    EXPECT_THAT(Opened(), IsEmpty());

    ComeBack("2027-01-07T11:00:00");
    EditUntilRecommended(1);
    Play("tap TakeALook\nwait 0.5\ntap ThankYou\nrestart");
    ReachTitle();
    // The app is taken from the list of those tried, so the test holds whichever one was
    // recommended.
    const auto& tried = User().AppRecommendExceptList;
    ASSERT_EQ(tried.size(), 1U);
    const AppRecommendCSVData& app = *AppRecommendUtility::GetAppRecommendInfo(tried[0]);
    EXPECT_THAT(Opened(), ElementsAre(app.AppUrl()));
    const auto& unlocks = Unlocks();
    EXPECT_EQ(unlocks.RewardPurchasePartsItemList.size() + unlocks.RewardPurchaseDecorationItemList.size() +
                  unlocks.RewardPurchasemotionItemList.size(),
              AppRecommendRewardUtility::GetThumbnailList(app.RewardIndex).size());
}

TEST_F(OffersTest, ComingBackAfterOneThreeOrSevenDaysOrOnTheFeastBringsAGift) {
    ReachMain();
    Play("wait 0.5");
    // Each gap runs from the visit before, even one without a gift: the 6th to the 8th is two days
    // and brings nothing, the 8th to the 11th is three, and the 11th to the 18th is seven.
    const std::pair<const char*, std::string> visits[] = {
        {"2027-01-06T11:00:00", "push_reward_daily"}, {"2027-01-08T12:00:00", ""},
        {"2027-01-11T13:00:00", "push_reward_3day"},  {"2027-01-18T14:00:00", "push_reward_7day"},
        {"2027-06-01T09:00:00", "push_reward_event"},
    };
    for (const auto& [date, event] : visits) {
        ComeBack(date);
        ASSERT_EQ(Popups().front(), event.empty() ? "ThumbnailUI" : "PushRewardPop") << date;
        if (event.empty()) continue;
        EXPECT_EQ(Events().back(), event);
        Play("tap ThankYou\nwait 0.5");
    }
    const auto& unlocks = Unlocks();
    // Four of the five visits brought a gift, one item each.
    EXPECT_EQ(unlocks.RewardPurchasePartsItemList.size() + unlocks.RewardPurchaseDecorationItemList.size(), 4U);
}

TEST_F(OffersTest, TheReviewIsAskedForOnceOnly) {
    const auto photograph = [this] { Play("tap @OnClickScreenShotPicture\nwait 1.5"); };
    ReachMain();
    Play("tap @OnClickCaptureBtn\nwait 0.5");
    photograph();
    EXPECT_THAT(Popups(), ElementsAre("ScreenShotUI"));
    // The first photograph passes quietly; the second is what brings the request.
    photograph();
    ASSERT_EQ(Popups().front(), "ReviewPop");
    Play("tap Rate\nwait 0.5");
    EXPECT_EQ(Opened().size(), 1U);
    EXPECT_EQ(Events().back(), "pop_review_o");

    ComeBack("2027-01-05T11:00:00");
    Play("tap @OnClickCaptureBtn\nwait 0.5");
    photograph();
    EXPECT_THAT(Popups(), ElementsAre("ScreenShotUI"));
}

}  // namespace
}  // namespace Vorn
