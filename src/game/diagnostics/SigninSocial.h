#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Vorn {

/// Drives the games service directly, with none of the game's rules. Persistent; in a scene named "Intro" it signs in
/// by itself.
class SigninSocial final : public Component {
public:
    static void Describe(Type<SigninSocial>& type);

    static bool SingState();
    void Signin();

    /// These two sign in first if need be.
    void ShowAchievementUI();
    void ShowLeaderboardUI();

    /// These two do nothing while signed out.
    void UnlockAchievement(const std::string& id);
    void UnlockIncrementAchievement(const std::string& id, int steps);
    void UpdateLeaderBord(std::int64_t /*score*/) {}

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Vorn
