#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

/// Step n is earned with 10 x n created characters.
enum class AchievementType {
    None,
    CreateCharacter_1,
    CreateCharacter_2,
    CreateCharacter_3,
    CreateCharacter_4,
    CreateCharacter_5,
    CreateCharacter_6,
    CreateCharacter_7,
    CreateCharacter_8,
    CreateCharacter_9,
    CreateCharacter_10,
    Max
};

enum class LeaderboardType { None, CreateCharacter };

struct AchievementCoundInfo {
    std::string AchievementID;
    std::int64_t Count = 0;
};

}  // namespace Vorn

/// The achievements and the leaderboard, which all count the characters that the player has created.
namespace Vorn::SocialToolUtility {

/// Loads the completed achievements when the player is signed in.
void Init();

/// Passes the best score, 0 when there is none.
void LoadScore(LeaderboardType type, std::function<void(std::int64_t)> scoreCallback);
/// Reports the score and, once the service has taken it, checks it for an achievement.
void UpdateLeaderBord(LeaderboardType type, std::int64_t score);

/// Unlocks the step after the highest one known to be completed, if the score earns it. Never more than that one.
void CheckAchievement(std::int64_t score);
/// Does nothing for a type that has no achievement.
void UnlockAchievement(AchievementType type, std::function<void(bool)> resultCallback);
void LoadAchievement();
/// The ids that LoadAchievement last found completed.
const std::vector<std::string>& CompleteAchievementData();

/// A player who is signed out is signed in first. The answer goes into her record, and a failure opens nothing.
void ShowAchievementUI();
void ShowLeaderboardUI();

/// Null when there is none. An entry lasts for the run.
const AchievementCoundInfo* GetAchievementCountInfo(AchievementType type);
const AchievementCoundInfo* GetAchievementCountInfo(std::string_view id);
AchievementType GetAchievementType(std::string_view id);
std::optional<std::string> GetLeaderboardID(LeaderboardType type);

}  // namespace Vorn::SocialToolUtility
