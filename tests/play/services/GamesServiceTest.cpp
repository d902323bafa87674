/*
 * Checks that scores and achievements are kept between runs, earned one step at a time, and shown
 * only to a player who is signed in. SignIn has to run before Report or Best, and again after a
 * restart, because a signed-out player has a best score of 0. Report sends a score and counts the
 * steps completed, so a test can follow the progress from one report to the next.
 */
#include "data/saves/OffLineDataManager.h"
#include "engine/core/Files.h"
#include "play/services/ServicesTest.h"
#include "services/games/LoginUtility.h"
#include "services/games/SocialToolUtility.h"

namespace Vorn {
namespace {

using namespace SocialToolUtility;

class GamesServiceTest : public ServicesTest {
protected:
    void SignIn() {
        Game();
        LoginUtility::Login({});
        Init();
    }
    /// How many achievements are completed afterwards.
    std::size_t Report(int score) {
        UpdateLeaderBord(LeaderboardType::CreateCharacter, score);
        return CompleteAchievementData().size();
    }
    std::int64_t Best() {
        // Starts at -1 to tell a callback that never came from a real score of 0. The answer has
        // to arrive before LoadScore returns.
        std::int64_t best = -1;
        LoadScore(LeaderboardType::CreateCharacter, [&](std::int64_t score) { best = score; });
        return best;
    }
};

TEST_F(GamesServiceTest, AReportUnlocksAtMostTheNextStepAndAllOfItOutlastsTheRun) {
    SignIn();
    EXPECT_EQ(Best(), 0);
    EXPECT_EQ(Report(9), 0U);
    // 25 is past both 10 and 20, yet only one step is earned. The next report earns the second,
    // and 29 earns nothing because the third needs 30.
    EXPECT_EQ(Report(25), 1U);
    EXPECT_EQ(Report(26), 2U);
    EXPECT_EQ(Report(29), 2U);

    Play("restart");
    EXPECT_EQ(Best(), 0);  // Signed out.
    SignIn();
    // A lower score neither takes steps away nor replaces the best, which stays at 29.
    EXPECT_EQ(Report(3), 2U);
    EXPECT_EQ(Best(), 29);
    // Every report of 500 earns one more step, from 3 up to 10. The last one shows that the count
    // stops there.
    for (std::size_t step = 3; step <= 11; ++step) EXPECT_EQ(Report(500), std::min<std::size_t>(step, 10));
}

TEST_F(GamesServiceTest, ADamagedFileStartsAfreshAndAScoreThatCannotBeKeptEarnsNothing) {
    // The closing brace is missing, so the file cannot be parsed.
    folder.Write("data/games.json", R"({"achievements": 7)");
    SignIn();
    EXPECT_TRUE(log.TakeWarning("games.json"));
    const Files::WriteFault full([](Files::WriteStep, const auto&) { return true; });
    // A score of 10 would earn the first step, but the write fails, so neither the step nor the
    // score may count.
    EXPECT_EQ(Report(10), 0U);
    EXPECT_EQ(Best(), 0);
}

TEST_F(GamesServiceTest, TheScreensSignInFirstAndStoreTheAnswer) {
    const auto storedUser = [&] {
        // Loads the data from its file again, so the result shows what was stored and not only
        // what is in memory.
        OffLineDataManager::Instance().LoadUserInfoData();
        const LocalUserInfoData& user = OffLineDataManager::Instance().UserInfo();
        return std::pair(user.IsGuest, user.SnId);
    };
    Start();
    Play("signin fail");
    ShowAchievementUI();
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_THAT(storedUser(), testing::Pair(true, "Guest"));

    Play("signin ok");
    ShowAchievementUI();
    Play("wait 0.3");
    EXPECT_THAT(Texts(), AllOf(Contains("Make 10 dolls"), Contains("Make 100 dolls")));
    EXPECT_THAT(storedUser(), testing::Pair(false, "LocalPlayer"));

    Report(1234);
    ShowLeaderboardUI();
    Play("wait 0.3");
    // The match is exact, so nothing of the achievements screen may be left behind.
    EXPECT_THAT(Texts(), ElementsAre("Best score", "1,234", "Dolls made"));
    Play("back\n wait 0.5");  // The scene must not get the key too, and ask about quitting.
    EXPECT_THAT(Texts(), IsEmpty());
}

}  // namespace
}  // namespace Vorn
