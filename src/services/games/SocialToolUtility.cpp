/*
 * Turns a count of created characters into leaderboard reports and stepwise achievements. A score
 * that the service accepts is compared with the step after the highest completed one, and a
 * successful unlock reloads the completed list, so that a later report looks at the following
 * step. That list and the step table live in one runtime-wide object. A check relies on
 * LoadAchievement having been answered, because an empty list makes step 1 the next one.
 */
#include "services/games/SocialToolUtility.h"

#include <algorithm>

#include "data/saves/OffLineDataManager.h"
#include "platform/Config.h"
#include "platform/services/GamesService.h"
#include "services/games/LoginUtility.h"

namespace Vorn::SocialToolUtility {
namespace {

constexpr std::int64_t CharactersPerStep = 10;

struct Achievements {
    Achievements() {
        // The size is read before the new entry goes in, so the first id gets 10 x (0 + 1) = 10
        // and the second 20. The order of the ids in the configuration therefore decides which
        // step each one stands for.
        for (const Value& id : Config::Instance().Get("games.achievements").Items())
            steps.push_back({id.AsText(), CharactersPerStep * (std::ssize(steps) + 1)});
    }

    std::vector<AchievementCoundInfo> steps;  // From step 1.
    std::vector<std::string> completed;
};

void ShowSignedIn(void (GamesService::*show)()) {
    if (LoginUtility::IsLogin()) return (GamesService::Instance().*show)();
    LoginUtility::Login([show](bool isGuest, const std::string& id, const std::string&) {
        OffLineDataManager& saves = OffLineDataManager::Instance();
        saves.UserInfo().IsGuest = isGuest;
        saves.UserInfo().SnId = id;
        saves.SaveUserInfoData();
        if (!LoginUtility::IsLogin()) return;
        // Init loads nothing for a player who is signed out, so the completed list is fetched here
        // for later checks to start from the right step.
        LoadAchievement();
        (GamesService::Instance().*show)();
    });
}

}  // namespace

void Init() {
    if (LoginUtility::IsLogin()) LoadAchievement();
}

void LoadScore(LeaderboardType type, std::function<void(std::int64_t)> scoreCallback) {
    const auto id = GetLeaderboardID(type);
    if (!id) return scoreCallback(0);
    GamesService::Instance().LoadScores(*id, [scoreCallback](const std::vector<std::int64_t>& scores) {
        // The maximum of an empty range is undefined, so an empty answer becomes 0 first.
        scoreCallback(scores.empty() ? 0 : std::ranges::max(scores));
    });
}

void UpdateLeaderBord(LeaderboardType type, std::int64_t score) {
    const auto id = GetLeaderboardID(type);
    if (!id) return;
    GamesService::Instance().ReportScore(*id, score, [score](bool success) {
        if (success) CheckAchievement(score);
    });
}

void CheckAchievement(std::int64_t score) {
    AchievementType top = AchievementType::None;
    for (const std::string& id : CompleteAchievementData()) top = std::max(top, GetAchievementType(id));

    // With the first two steps completed, top is 2 and the next step, 3, needs 30: a score of 29
    // returns below and 30 unlocks it. After step 10 the next value is Max, which has no entry, so
    // nothing more is unlocked.
    const auto next = static_cast<AchievementType>(static_cast<int>(top) + 1);
    const AchievementCoundInfo* info = GetAchievementCountInfo(next);
    if (!info || score < info->Count) return;
    UnlockAchievement(next, [](bool success) {
        if (success) LoadAchievement();
    });
}

void UnlockAchievement(AchievementType type, std::function<void(bool)> resultCallback) {
    const AchievementCoundInfo* info = GetAchievementCountInfo(type);
    // The callback is not called in this case, so a caller must not wait for it.
    if (!info) return;
    GamesService::Instance().ReportProgress(info->AchievementID, 100, [resultCallback](bool success) {
        if (resultCallback) resultCallback(success);
    });
}

void LoadAchievement() {
    // The list stays empty until the service answers. Loads that overlap can enter an id twice,
    // which does not change the maximum that CheckAchievement takes.
    Runtime::Get<Achievements>().completed.clear();
    GamesService::Instance().LoadAchievements([](const std::vector<AchievementState>& achievements) {
        for (const AchievementState& achievement : achievements) {
            if (achievement.completed) Runtime::Get<Achievements>().completed.push_back(achievement.id);
        }
    });
}

const std::vector<std::string>& CompleteAchievementData() { return Runtime::Get<Achievements>().completed; }

void ShowAchievementUI() { ShowSignedIn(&GamesService::ShowAchievements); }

void ShowLeaderboardUI() { ShowSignedIn(&GamesService::ShowLeaderboard); }

const AchievementCoundInfo* GetAchievementCountInfo(AchievementType type) {
    const auto& steps = Runtime::Get<Achievements>().steps;
    const int step = static_cast<int>(type);
    // Step n sits at index n - 1. None is 0 and fails the first test, and a step beyond the
    // configured ids fails the last: with four ids, CreateCharacter_5 gives null.
    return step >= 1 && type < AchievementType::Max && step <= std::ssize(steps) ? &steps[step - 1] : nullptr;
}

const AchievementCoundInfo* GetAchievementCountInfo(std::string_view id) {
    return GetAchievementCountInfo(GetAchievementType(id));
}

AchievementType GetAchievementType(std::string_view id) {
    const auto& steps = Runtime::Get<Achievements>().steps;
    const auto found = std::ranges::find(steps, id, &AchievementCoundInfo::AchievementID);
    // Index 0 becomes step 1. An unknown id becomes None, for which GetAchievementCountInfo
    // returns null.
    return found == steps.end() ? AchievementType::None : static_cast<AchievementType>(found - steps.begin() + 1);
}

std::optional<std::string> GetLeaderboardID(LeaderboardType type) {
    if (type != LeaderboardType::CreateCharacter) return std::nullopt;
    return Config::Instance().Text("games.leaderboard");
}

}  // namespace Vorn::SocialToolUtility
