/*
 * Plays the start of the game from the logo through consent, permissions and sign-in to the title,
 * the loading scene and the main scene. Most tests script the platform's answers first, reach the
 * title, and start again to see what the stored data changes. Answer handles one message box and
 * checks its text before tapping, so a box that comes out of order fails the test.
 */
#include "data/OptionDataManager.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/resources/ResourceLoad.h"
#include "framework/util/CommonUtility.h"
#include "platform/services/TrackingConsent.h"
#include "play/harness/PlayTest.h"
#include "services/analytics/AppTrackingTrnsparencyManager.h"
#include "services/games/SocialToolUtility.h"
#include "startup/CharacterChangeUI.h"
#include "startup/LoginManager.h"

namespace Vorn {
namespace {

class TitleTest : public PlayTest {
protected:
    // Fetched anew at each call, so that no test holds on to the data across a restart.
    static LocalUserInfoData& User() { return OffLineDataManager::Instance().UserInfo(); }

    void StartAgain() {
        Play("restart");
        ReachTitle();
    }

    void Answer(std::string_view text, const std::string& button = "@ClickConfirmBtn") {
        // The first wait gives the box time to settle before the tap, and the second lets the
        // answer take effect.
        Play("until " + button + "\nwait 0.3");
        EXPECT_THAT(Texts(), Contains(HasSubstr(text)));
        Play("tap " + button + "\nwait 0.3");
    }
};

TEST_F(TitleTest, AFirstRunGoesFromTheLogoToTheMainScene) {
    EXPECT_EQ(Scene(), "Logo");
    // Neither back nor waiting gets past the consent.
    Play("until Agree\nwait 0.3\nback\nwait 5");
    EXPECT_THAT(Popups(), ElementsAre("PushAgreePop"));
    EXPECT_THAT(Events(), IsEmpty()) << "nothing is reported before the consent";

    // The toast is looked at 0.9 and then 1.1 seconds after the tap, on either side of the second
    // it lasts.
    Play("tap Agree\nwait 0.9");
    const std::string toast = "Gift reminders are on.\n2027-01-05 10:00";
    EXPECT_THAT(Texts(), Contains(HasSubstr(toast)));
    Play("wait 0.2");
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr(toast)))) << "a toast lasts a second";
    Play("until Start");
    EXPECT_TRUE(OptionDataManager::Instance().IsLocalPushState());
    EXPECT_TRUE(User().NeedTurtorial() && !User().IsFirst());
    EXPECT_TRUE(ResourceLoad::IsCached("CSVData")) << "the packed folder serves by default";

    Play("tap Website\nwait 0.3\ntap RecommendedApp\nwait 0.3");
    EXPECT_THAT(Opened(), ElementsAre(HasSubstr("example.com/velvane"), HasSubstr("example.com/apps/")));
    Play("tap Start");
    // Goes frame by frame, because a longer wait could run past the moment when the loading scene
    // begins and its flash is still on.
    for (int frame = 0; frame < 100 && Scene() != "Loading"; ++frame) Play("frames 1");
    Play("frames 2");
    const auto pictures = World::Instance().FindComponents<CharacterChangeUI>();
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_TRUE(pictures[0]->Object().Find("Flash")->IsActive()) << "the loading scene's character changes in a flash";
    Play("wait 2");
    EXPECT_EQ(Scene(), "Main");
    EXPECT_THAT(Events(), testing::IsSupersetOf({"app_start", "app_recommend_btn", "game_start_btn", "roading_open"}));
}

TEST_F(TitleTest, AnOfflineRunDoesToo) {
    Play("online no");
    ReachMain();
    EXPECT_FALSE(ResourceLoad::IsCached("CSVData"));
}

TEST_F(TitleTest, ALaterRunAsksNothingAndIsQuick) {
    // Clears the tick before agreeing, so the reminders stay off and no toast announces them. The
    // second run reaches the title without a tap on Agree.
    Play("until AgreeCheck\nwait 0.3\ntap AgreeCheck\nwait 0.3\ntap Agree\nwait 0.2");
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Gift reminders"))));
    Play("restart\nuntil Start 6");
    EXPECT_FALSE(OptionDataManager::Instance().IsLocalPushState());
}

TEST_F(TitleTest, TheConsentBoxLooksEmptyOnceItIsCleared) {
    Play("until AgreeCheck\nwait 0.3");
    // The box is 200 pixels to the left of the point found for the row.
    const Int2 box = ScreenView::PixelOf(ScreenView::Find("AgreeCheck").at(0).at) - Int2(200, 0);
    const auto inkIn = [&box](const Bitmap& screen) {
        int ink = 0;
        // Counts the dark pixels, those with red below 120, in a square of 40 by 40 around the
        // box.
        for (int y = box.y - 20; y < box.y + 20; ++y) {
            for (int x = box.x - 20; x < box.x + 20; ++x) ink += screen.At(x, y).r < 120;
        }
        return ink;
    };
    EXPECT_GT(inkIn(Shot()), 100) << "it starts ticked";

    Play("tap AgreeCheck\nwait 0.3");
    const Bitmap screen = Shot();
    EXPECT_EQ(inkIn(screen), 0);
    EXPECT_EQ(screen.At(box.x, box.y), screen.At(box.x + 120, box.y + 36)) << "inside, it is the row's white";
}

TEST_F(TitleTest, TheLoginWaitsForTheStoragePermission) {
    Play("permission deny");
    Answer("needs to use your photos");
    // Refusing once more leads to a box that asks again, and the login has not begun behind it.
    Answer("only start once");
    EXPECT_FALSE(LoginManager::Instance().IsLoginProcessIng());
    Play("permission grant");
    // Confirming after the permission is granted tries again, and this time the login goes on.
    Answer("only start once");
    ReachTitle();

    // Once the permission is refused for good, both buttons end the game, but only the confirm
    // button opens something first.
    for (const bool toSettings : {false, true}) {
        Play("permission never\nrestart");
        Answer("needs to use your photos");
        Answer("Ask a grown-up", toSettings ? "@ClickConfirmBtn" : "@ClickCancelBtn");
        EXPECT_FALSE(Game().IsRunning());
        EXPECT_EQ(Opened().size(), toSettings ? 1 : 0);
    }
}

TEST_F(TitleTest, WhoNeverSignedInStaysAGuest) {
    Play("signin fail");
    ReachTitle();
    // Signing in would work now, but a player who has only ever been a guest is not asked again.
    Play("signin ok");
    StartAgain();
    EXPECT_TRUE(User().IsGuest);
    EXPECT_EQ(User().SnId, "Guest");
}

TEST_F(TitleTest, WhoOnceSignedInIsAskedAgainAfterAFailure) {
    ReachTitle();
    const std::string id = User().SnId;
    // The id has to be a real one, or the comparison at the end would prove nothing.
    EXPECT_THAT(id, Not(testing::AnyOf("", "Guest")));
    Play("signin fail");
    StartAgain();
    // The failure stores the guest's id, yet the next start still tries to sign in and gets the
    // old id back.
    EXPECT_EQ(User().SnId, "Guest");
    Play("signin ok");
    StartAgain();
    EXPECT_EQ(User().SnId, id);
}

TEST_F(TitleTest, TheSignInLearnsWhichStepsEarlierRunsEarned) {
    // Sends a score and counts the steps completed afterwards. One report earns at most one step.
    const auto report = [](std::int64_t score) {
        SocialToolUtility::UpdateLeaderBord(LeaderboardType::CreateCharacter, score);
        return SocialToolUtility::CompleteAchievementData().size();
    };
    ReachTitle();
    EXPECT_EQ(report(10), 1U);
    EXPECT_EQ(report(20), 2U);
    StartAgain();
    EXPECT_EQ(SocialToolUtility::CompleteAchievementData().size(), 2U);
    // Had the sign-in not learned of the two earlier steps, this report would earn the first one
    // again and the count would stay at 2.
    EXPECT_EQ(report(30), 3U) << "the step that is due, not the first again";

    Play("signin fail");
    // Without a sign-in nothing is known of the earlier steps, so the list is empty.
    StartAgain();
    EXPECT_THAT(SocialToolUtility::CompleteAchievementData(), IsEmpty());
}

TEST_F(TitleTest, TheQuestionAboutStoppingTheDownloadQuitsOnlyWhenConfirmed) {
    ReachTitle();
    LoginManager::Instance().DownloadCancelMessage(0);
    // Cancelling has to close the box and leave the game running, so that the question can be
    // asked again below.
    Answer("Stop the download", "@ClickCancelBtn");
    EXPECT_TRUE(Game().IsRunning());
    EXPECT_THAT(Popups(), IsEmpty());

    LoginManager::Instance().DownloadCancelMessage(0);
    Answer("Stop the download");
    EXPECT_FALSE(Game().IsRunning());
}

TEST_F(TitleTest, TheTestGroupsFollowTheStoredDraw) {
    ReachTitle();
    EXPECT_THAT(User().ABTestCachingKey, AllOf(testing::Ge(1), testing::Le(99)));
    for (const int key : {37, 42}) {
        // Replaces the drawn number and saves it, because the restart reads the groups' number
        // from the file. 37 puts the player in both B groups and 42 in both A groups.
        User().ABTestCachingKey = key;
        OffLineDataManager::Instance().SaveUserInfoData();
        StartAgain();
        EXPECT_EQ(User().TestType(), key == 37 ? ABTestType::Type_B : ABTestType::Type_A);
        EXPECT_EQ(User().UITestType(), key == 37 ? UIABTestType::UI_Type_B : UIABTestType::UI_Type_A);
    }
}

TEST_F(TitleTest, EachRestartOfTheLoginWaitsASecondLonger) {
    ReachTitle();
    LoginManager& login = LoginManager::Instance();
    // The first restart waits ten seconds and the second eleven. The loop gives up after twenty,
    // so a login that never ended would fail the check and not hang.
    for (const double delay : {10, 11}) {
        const double start = Time::Now();
        login.CheckErrorCount();
        while (login.IsLoginProcessIng() && Time::Now() - start < 20) Play("frames 1");
        EXPECT_NEAR(Time::Now() - start, delay, 0.4);
    }
}

TEST_F(TitleTest, TheTrackingQuestionIsWaitedForUntilItsAnswerOrTheEndOfTheScene) {
    // Takes the question and never calls back, as if the player left it open.
    struct Unanswered : TrackingConsent {
        void Request(std::function<void(bool)>) override {}
    };
    ReachTitle();
    // A handle is false once its task has ended, so a false one straight from the start means that
    // there was nothing to wait for.
    EXPECT_FALSE(CommonUtility::StartCoroutine(LoginManager::ATTInit())) << "the desktop answers at once";

    // The existing manager goes before the service is replaced, as the first question has already
    // been answered through it.
    AppTrackingTrnsparencyManager::Instance().Object().Destroy();
    Runtime::Provide<TrackingConsent>(std::make_shared<Unanswered>());
    const TaskHandle asking = CommonUtility::StartCoroutine(LoginManager::ATTInit());
    Play("wait 1");
    EXPECT_TRUE(asking);
    // Leaving the title scene has to end the wait, since the answer will never come.
    Play("tap Start\nwait 2");
    EXPECT_FALSE(asking);
}

TEST_F(TitleTest, AWaitForTheLoginTimesOutBehindTheConsentAndEndsWithItsSuccess) {
    Play("until Agree");
    LoginManager& login = LoginManager::Instance();
    std::vector<bool> timedOut;
    // Both waits start while the consent is still open. The one of a second runs out there and
    // reports true, and the one of thirty ends with the login and reports false.
    for (const float limit : {1.0F, 30.0F}) {
        CommonUtility::StartCoroutine(LoginManager::CheckTimeout([&] { return login.IsLoginProcessSuccess(); },
                                                                 [&](bool late) { timedOut.push_back(late); }, limit));
    }
    // This wait has no limit, so it has to last through the open consent and end with the login.
    const TaskHandle waiting = CommonUtility::StartCoroutine(login.StartLogin_Cor());
    Play("wait 2");
    EXPECT_TRUE(waiting);
    Play("tap Agree\nuntil Start\nframes 2");
    EXPECT_FALSE(waiting);
    EXPECT_THAT(timedOut, ElementsAre(true, false));
}

TEST_F(TitleTest, TheLoadingScenesCharacterChangesToAnotherInEachFlash) {
    // Starts in the loading scene itself, so the rounds below are not cut short by a login or a
    // change of scene.
    options.firstScene = "Loading";
    Play("frames 1");
    CharacterChangeUI& pictures = *World::Instance().FindComponents<CharacterChangeUI>().at(0);
    const SceneObject& flash = *pictures.Object().Find("Flash");
    const auto shown = [&] {
        Names names;
        for (const char* name : {"Girl", "Boy", "Friend"}) {
            if (pictures.Object().Find(name)->IsActive()) names.push_back(name);
        }
        return names;
    };
    // A round lasts 0.5 + 1 + 1 + 1.5 = 4 seconds, the length of one change. At 0.5 the flash is
    // on with the old character still there, at 1.5 the character has changed, and at 2.5 the
    // flash is off.
    for (int round = 0; round < 4; ++round) {
        const Names before = shown();
        Play("wait 0.5");
        EXPECT_TRUE(flash.IsActive()) << round;
        EXPECT_EQ(shown(), before) << round;
        Play("wait 1");
        // Exactly one character may show, and it must not be the one from before the flash.
        EXPECT_THAT(shown(), AllOf(testing::SizeIs(1), Not(before))) << round;
        Play("wait 1");
        EXPECT_FALSE(flash.IsActive()) << round;
        Play("wait 1.5");
    }
}

}  // namespace
}  // namespace Vorn
