#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace Vorn {

struct AchievementState {
    std::string id;
    bool completed = false;
};

/// The player's account, achievements and leaderboards. Each request is answered once, on the main thread, perhaps
/// before it returns. Until the player is signed in, reports fail and lists are empty.
class GamesService {
public:
    using Done = std::function<void(bool success)>;

    static GamesService& Instance() { return Runtime::Get<GamesService>(); }
    virtual ~GamesService() = default;

    /// Comes before any other call.
    virtual void Activate(bool debugLog) = 0;
    virtual void SignIn(std::function<void(bool success, const std::string& error)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string UserId() const = 0;

    /// 100 per cent completes the achievement.
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void IncrementProgress(const std::string& achievementId, int steps, Done done) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) = 0;
    virtual void ShowAchievements() = 0;

    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
    virtual void LoadScores(const std::string& leaderboardId,
                            std::function<void(const std::vector<std::int64_t>&)> done) = 0;
    virtual void ShowLeaderboard() = 0;
};

}  // namespace Vorn
