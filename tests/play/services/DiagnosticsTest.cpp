/*
 * Drives the Diagnostics scene, where buttons reach the doll, the stored sign-in and the games
 * service directly. The tests tap by script and then read the state behind the buttons, and some
 * restart the game to see what lasts.
 */
#include "engine/render/model/Animation.h"
#include "engine/render/model/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "game/diagnostics/FPSDisplay.h"
#include "game/diagnostics/Login.h"
#include "play/harness/PlayTest.h"
#include "services/games/SocialToolUtility.h"

namespace Vorn {
namespace {

class DiagnosticsTest : public PlayTest {
protected:
    DiagnosticsTest() { options.firstScene = "Diagnostics"; }

    /// Who the stored sign-in says the player is, after a restart and that answer from the service.
    std::string SignInAfterRestart(std::string_view answer) {
        // The service's answer is set before the restart, so it is in place when the stored
        // sign-in is tapped.
        Play(fmt::format("signin {}\n restart\n until StoredSignIn\n tap StoredSignIn", answer));
        return Login::CompleteLogin() ? Login::Userdata().Id : "incomplete";
    }
};

TEST_F(DiagnosticsTest, TheDollIsDressedByNameAndRides) {
    Play("until Dress\n tap Dress\n tap Ride");
    const SceneObject& doll = *World::Instance().Find("Doll");
    const auto meshes = doll.GetComponentsInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(meshes.size(), 8U);
    for (const SkinnedMeshRenderer* mesh : meshes) {
        Names bound;
        for (const auto& bone : mesh->Bones()) bound.push_back(bone->Name());
        // The order counts as well as the names, since a skinned mesh refers to its bones by their
        // position in the list.
        EXPECT_EQ(bound, mesh->BoneNames());
        EXPECT_EQ(mesh->RootBone()->Name(), "Root");
    }
    EXPECT_EQ(doll.RequireComponent<Animation>().CurrentState(), "animation_riding_5001");
}

TEST_F(DiagnosticsTest, AStoredGuestStaysAGuest) {
    EXPECT_EQ(SignInAfterRestart("fail"), "Guest");
    // The guest stored by the first call is still there, so a sign-in that works does not turn it
    // into a player.
    EXPECT_EQ(SignInAfterRestart("ok"), "incomplete");
}

TEST_F(DiagnosticsTest, AStoredPlayerOutlastsAFailedSignIn) {
    EXPECT_EQ(SignInAfterRestart("ok"), "LocalPlayer");
    EXPECT_EQ(SignInAfterRestart("fail"), "LocalPlayer");
}

TEST_F(DiagnosticsTest, TheButtonsReachTheGamesService) {
    // The first Unlock comes before the sign-in and completes nothing, nor does a single Increment
    // after it. The second round unlocks while signed in and adds another Increment, and then both
    // achievements are complete.
    Play("until Unlock\n tap Unlock\n tap DirectSignIn\n tap Increment");
    SocialToolUtility::LoadAchievement();
    EXPECT_THAT(SocialToolUtility::CompleteAchievementData(), IsEmpty());
    Play("tap Unlock\n tap Increment");
    SocialToolUtility::LoadAchievement();
    EXPECT_THAT(SocialToolUtility::CompleteAchievementData(), ElementsAre("characters-10", "characters-20"));

    for (const auto& [button, text] : {std::pair("DirectAchievements", "Make 10 dolls"),
                                       {"Achievements", "Make 10 dolls"},
                                       {"DirectLeaderboard", "Dolls made"},
                                       {"Leaderboard", "Dolls made"}}) {
        // Each round restarts, so the text cannot be left over from the button before.
        Play(fmt::format("restart\n until {0}\n tap {0}\n wait 0.3", button));
        EXPECT_THAT(Texts(), Contains(text)) << button;
    }
}

TEST_F(DiagnosticsTest, TheFrameTimeShowsOnlyWhereASceneKeepsIt) {
    Play("wait 3.1");
    EXPECT_THAT(Texts(), Contains("25.0 ms (40 fps)"));
    // The scene's own display goes first, so the stray one cannot be removed merely for being the
    // second.
    FPSDisplay::Instance()->Object().Destroy();
    SceneObject::Create("Stray").AddComponent<FPSDisplay>();
    EXPECT_EQ(World::Instance().Find("Stray"), nullptr);
}

}  // namespace
}  // namespace Vorn
