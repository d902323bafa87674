/*
 * Forwards achievement and leaderboard requests to GamesService, with LoginUtility deciding
 * whether the player counts as signed in. The two screens share SignInAndShow, while the two
 * progress calls are dropped when signed out, not queued, and ignore the service's answer.
 */
#include "game/diagnostics/SigninSocial.h"

#include "engine/scene/World.h"
#include "platform/services/GamesService.h"
#include "services/games/LoginUtility.h"

namespace Vorn {
namespace {

// Takes the screen as a member pointer so that one helper serves both. The callback holds a copy
// of that pointer and nothing of the component, so it does not depend on either outliving this
// call. A failed sign-in opens nothing.
void SignInAndShow(void (GamesService::*show)()) {
    if (SigninSocial::SingState()) return (GamesService::Instance().*show)();
    GamesService::Instance().SignIn([show](bool success, const std::string&) {
        if (success) (GamesService::Instance().*show)();
    });
}

}  // namespace

void SigninSocial::Describe(Type<SigninSocial>& type) {
    using Self = SigninSocial;
    type.Method("Signin", &Self::Signin)
        .Method("ShowAchievementUI", &Self::ShowAchievementUI)
        .Method("ShowLeaderboardUI", &Self::ShowLeaderboardUI)
        .Method("UnlockAchievement", &Self::UnlockAchievement)
        .Method("UnlockIncrementAchievement", &Self::UnlockIncrementAchievement);
}

bool SigninSocial::SingState() { return LoginUtility::IsLogin(); }

void SigninSocial::Signin() { LoginUtility::Login({}); }

void SigninSocial::ShowAchievementUI() { SignInAndShow(&GamesService::ShowAchievements); }

void SigninSocial::ShowLeaderboardUI() { SignInAndShow(&GamesService::ShowLeaderboard); }

void SigninSocial::UnlockAchievement(const std::string& id) {
    if (SingState()) GamesService::Instance().ReportProgress(id, 100, [](bool) {});
}

void SigninSocial::UnlockIncrementAchievement(const std::string& id, int steps) {
    if (SingState()) GamesService::Instance().IncrementProgress(id, steps, [](bool) {});
}

void SigninSocial::OnCreate() {
    Object().MakePersistent();
    LoginUtility::Init();
}

void SigninSocial::OnStart() {
    // Relies on OnCreate having run LoginUtility::Init. In a scene of any other name, signing in
    // waits for a call.
    if (World::Instance().ActiveSceneName() == "Intro") Signin();
}

}  // namespace Vorn
