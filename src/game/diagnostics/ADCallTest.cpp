/*
 * Makes three methods callable by name from a scene: two open the achievements and the leaderboard
 * through SocialToolUtility, and TestNofi does nothing.
 */
#include "game/diagnostics/ADCallTest.h"

#include "services/games/SocialToolUtility.h"

namespace Vorn {

void ADCallTest::Describe(Type<ADCallTest>& type) {
    type.Method("ShowAc", &ADCallTest::ShowAc)
        .Method("ShowLeader", &ADCallTest::ShowLeader)
        .Method("TestNofi", &ADCallTest::TestNofi);
}

void ADCallTest::ShowAc() { SocialToolUtility::ShowAchievementUI(); }

void ADCallTest::ShowLeader() { SocialToolUtility::ShowLeaderboardUI(); }

}  // namespace Vorn
