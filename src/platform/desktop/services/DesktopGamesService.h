#pragma once

#include <filesystem>
#include <map>

#include "platform/services/GamesService.h"

namespace Vorn {

/// One local player, whose achievements and best scores are kept in a file. Neither ever goes down. A report that
/// cannot be written fails and changes nothing.
class DesktopGamesService final : public GamesService {
public:
    explicit DesktopGamesService(std::filesystem::path file);

    void Activate(bool) override {}
    void SignIn(std::function<void(bool, const std::string&)> done) override;
    bool IsSignedIn() const override { return _signedIn; }
    std::string UserId() const override { return _signedIn ? "LocalPlayer" : ""; }

    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    /// A step is one per cent.
    void IncrementProgress(const std::string& achievementId, int steps, Done done) override;
    void LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) override;
    void ShowAchievements() override;

    void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
    void LoadScores(const std::string& leaderboardId,
                    std::function<void(const std::vector<std::int64_t>&)> done) override;
    void ShowLeaderboard() override;

private:
    struct Record {
        std::map<std::string, double> progress;
        std::map<std::string, std::int64_t> scores;
    };

    void Store(Record record, const Done& done);
    std::int64_t BestScore() const;

    std::filesystem::path _file;
    Record _record;
    bool _signedIn = false;
};

}  // namespace Vorn
