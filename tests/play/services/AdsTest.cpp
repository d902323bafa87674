/*
 * Tests rewarded videos from the request to the answer the caller hears. Most tests use the
 * service that the script steers with its "ad" lines, while ManualAds takes its place where the
 * exact order of events matters. The callbacks write words into one list, and Heard empties it as
 * it reads, so each check covers only what came since the last one.
 */
#include "framework/ui/overlay/LoadingBlockUtility.h"
#include "play/services/ServicesTest.h"
#include "services/ads/ADManager.h"
#include "services/ads/RewardedVideo.h"

namespace Vorn {
namespace {

constexpr AdFormat Video = AdFormat::REWARDED_VIDEO;

/// A service whose every event the test raises.
struct ManualAds final : AdService {
    struct Ad final : RewardedAd {
        void Load() override {}
        // With expiresWhenAsked set, the first question gets the true state and clears it, so a
        // second one finds the video gone. That change inside a const method is why loaded is
        // mutable.
        bool IsLoaded() const override { return expiresWhenAsked ? std::exchange(loaded, false) : loaded; }
        void Show() override {
            // Both flags change before the event goes out, so a listener that asks during Opening
            // finds the video already used.
            loaded = false;
            shown = true;
            Raise(AdEvent::Opening);
        }
        void Raise(AdEvent event) {
            // Only Loaded sets the flag, and no event clears it; that is left to Show and to the
            // expiry.
            loaded |= event == AdEvent::Loaded;
            listener(*this, event, {});
        }

        Listener listener;
        mutable bool loaded = false;
        bool expiresWhenAsked = false;
        bool shown = false;
    };

    // Keeps the callback without calling it, so the test decides when the start is complete.
    void Initialize(std::function<void()> done) override { starts.push_back(done); }
    void SetConsent(const AdConsent& consent) override { consents.push_back(consent.consentString + consent.version); }
    void SetVolume(float) override {}
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string&, RewardedAd::Listener listener) override {
        auto ad = std::make_unique<Ad>();
        ad->listener = listener;
        // The caller owns the ad and this list only points to it, in order of creation. An entry
        // may be used only as long as its ad is still held.
        ads.push_back(ad.get());
        return ad;
    }

    std::vector<std::function<void()>> starts;
    std::vector<std::string> consents;
    std::vector<Ad*> ads;
};

class AdsTest : public ServicesTest {
protected:
    // The scene is a reference and has to be bound here, so the game starts before the body of any
    // test.
    AdsTest() : scene(Start()) {}

    void Load() {
        ADManager::Instance().Init();
        ADManager::Instance().RequestAll();
        Play("frames 2");
    }
    // Has to come before Init, which starts the service. The reference stays good after the return
    // because Provide was given a share in the ownership.
    ManualAds& UseManualAds() {
        const auto service = std::make_shared<ManualAds>();
        Runtime::Provide<AdService>(service);
        return *service;
    }
    // The result tells whether the request was accepted. What became of it is heard as "earned",
    // "closed" or the text of the error.
    bool Show(AdFormat format = Video) {
        return ADManager::Instance().ShowAd(
            format, [this](bool earned) { heard.push_back(earned ? "earned" : "closed"); },
            [this](const std::string& error) { heard.push_back(error); });
    }
    Action Note(std::string word) {
        return [this, word] { heard.push_back(word); };
    }
    Names Heard() { return std::exchange(heard, {}); }

    Component& scene;
    Names heard;
};

TEST_F(AdsTest, EveryOutcomeIsHeardOnceAndLeavesTheNextVideoReady) {
    Play("ad empty");  // Loading must not use this answer up.
    Load();
    EXPECT_FALSE(Show());
    EXPECT_THAT(Heard(), ElementsAre("Nothing To Show AD!"));

    // Rewards stand between the other outcomes to show that a video still plays after a failure or
    // an empty answer.
    const std::pair<const char*, const char*> cases[] = {{"reward", "earned"},
                                                         {"skip", "closed"},
                                                         {"fail", "The video cannot be shown"},
                                                         {"reward", "earned"},
                                                         {"empty", "Nothing To Show AD!"},
                                                         {"reward", "earned"}};
    for (const auto& [answer, outcome] : cases) {
        Play(fmt::format("ad {}", answer));
        Show();
        Play("wait 0.5");
        EXPECT_THAT(Heard(), ElementsAre(outcome)) << answer;
        EXPECT_FALSE(LoadingBlockUtility::IsLoading()) << answer;
        EXPECT_TRUE(ADManager::Instance().IsValidAd(Video)) << answer;
    }
}

TEST_F(AdsTest, RequestsThatShowNothingAreAnsweredAtOnce) {
    EXPECT_FALSE(Show(AdFormat::BANNER));
    EXPECT_TRUE(Show(AdFormat::INTERSTITIAL));
    EXPECT_FALSE(Show());
    ADManager::Instance().Init();  // As after an offline start: nothing was requested.
    EXPECT_FALSE(Show());
    // Four requests give three answers, as the banner is refused without a word. No frame has run
    // yet, so the callbacks were called within Show itself.
    EXPECT_THAT(Heard(), ElementsAre("earned", "SDK is Not Init Completed!", "Nothing To Show AD!"));
    Play("frames 2");
    // RequestAll is not called in this test, yet a video is ready after the refusals.
    EXPECT_TRUE(ADManager::Instance().IsValidAd(Video));
}

TEST_F(AdsTest, TheRingPassesOverAFailedSlotAndIsRefilledAfterTheClose) {
    ManualAds& service = UseManualAds();
    ADManager& manager = ADManager::Instance();
    manager.Init();
    manager.Init();
    // The second Init must not start the service again while the first start is still open.
    ASSERT_EQ(service.starts.size(), 1U);
    service.starts[0]();
    EXPECT_THAT(service.consents, ElementsAre("", "1.0.0", "1", "1", ""));

    manager.RequestAll();
    // The ring has two slots. The first fails, so the video of the second is the one shown.
    service.ads[0]->Raise(AdEvent::FailedToLoad);
    service.ads[1]->Raise(AdEvent::Loaded);
    ASSERT_TRUE(Show());
    EXPECT_TRUE(service.ads[1]->shown);
    // A second request while a video is up is refused, and its callback must not run.
    EXPECT_FALSE(manager.ShowAd(Video, [](bool) { ADD_FAILURE(); }));
    Play("wait 1");
    EXPECT_TRUE(LoadingBlockUtility::IsLoading());

    service.ads[1]->Raise(AdEvent::Closed);
    Play("wait 0.3");
    EXPECT_THAT(Heard(), ElementsAre("closed"));
    // Two more ads were made after the close, one for the failed slot and one for the used slot.
    ASSERT_EQ(service.ads.size(), 4U);
    // Loaded in reverse, yet ads[2] is shown: the ring's order decides, not which video was ready
    // first.
    service.ads[3]->Raise(AdEvent::Loaded);
    service.ads[2]->Raise(AdEvent::Loaded);
    Show();
    EXPECT_TRUE(service.ads[2]->shown);
}

TEST_F(AdsTest, AVideoThatExpiresJustBeforeItsShowEndsTheInputBlock) {
    ManualAds& service = UseManualAds();
    Load();
    service.starts[0]();
    service.ads[1]->Raise(AdEvent::Loaded);
    service.ads[1]->expiresWhenAsked = true;
    // The first question still finds the video loaded, so the request is accepted. It is gone when
    // asked again, and the caller must then hear an error and get the screen back.
    EXPECT_TRUE(Show());
    Play("wait 0.3");
    EXPECT_THAT(Heard(), ElementsAre("Noting To Show Ad!"));
    EXPECT_FALSE(LoadingBlockUtility::IsLoading());
}

TEST_F(AdsTest, ThePromotionEarnsItsRewardOnlyAfterTheCountdown) {
    Load();
    for (const char* leave : {"tap PromotionClose", "back"}) {
        Show();
        // The reward takes about five seconds. At 4.5 the countdown shows 1 and there is nothing
        // to collect, and leaving now only closes the video.
        Play("wait 4.5");
        EXPECT_THAT(Texts(), Contains("Reward in 1…"));
        EXPECT_EQ(Reachable("PromotionCollect"), 0U);
        Play(fmt::format("{}\n wait 0.5", leave));
        EXPECT_THAT(Heard(), ElementsAre("closed")) << leave;
    }
    for (const char* leave : {"tap PromotionCollect", "wait 30\n back"}) {  // The second outlasts the loading block.
        Show();
        Play(fmt::format("until PromotionCollect 5.2\n {}\n wait 0.5", leave));
        EXPECT_THAT(Heard(), ElementsAre("earned")) << leave;
    }
    EXPECT_THAT(View().controls, IsEmpty());
}

TEST_F(AdsTest, AnOfferAsksFirstAndExplainsAFailure) {
    Load();
    // Runs one offer to its end and returns what was heard. The answer for the video is set before
    // the button is tapped, since accepting starts the video.
    const auto offer = [&](std::string_view answer, std::string_view button) {
        RewardedVideo::Offer(&scene, "AD_REWARD_NEW_ITEM", Note("rewarded"), Note("accepted"));
        Play(fmt::format("ad {0}\n until {1}\n wait 0.3\n tap {1}\n wait 1", answer, button));
        return Heard();
    };
    EXPECT_THAT(offer("reward", "Cancel"), IsEmpty());
    EXPECT_THAT(offer("reward", "Confirm"), ElementsAre("accepted", "rewarded"));
    // A skipped video gives no reward and no message, unlike the failures below.
    EXPECT_THAT(offer("skip", "Confirm"), ElementsAre("accepted"));
    EXPECT_THAT(Popups(), IsEmpty());
    for (const char* answer : {"fail", "empty"}) {
        EXPECT_THAT(offer(answer, "Confirm"), ElementsAre("accepted"));
        EXPECT_THAT(Texts(), Contains(HasSubstr("no video right now"))) << answer;
        Play("tap Confirm\n wait 0.5");
    }
}

}  // namespace
}  // namespace Vorn
