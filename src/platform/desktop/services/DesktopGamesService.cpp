/*
 * Keeps one player's achievements and scores in memory and in a JSON file. Reports work on a copy
 * of the record and hand it to Store, which writes it and only then makes it the current one.
 * Signing in sets the flag that storing, loading and the screens depend on.
 */
#include "platform/desktop/services/DesktopGamesService.h"

#include <algorithm>

#include "platform/desktop/ScriptedAnswers.h"
#include "platform/desktop/services/DesktopScreens.h"
#include "platform/desktop/services/JsonFile.h"

namespace Vorn {
namespace {

// Progress is counted in per cent, and an achievement is unlocked from this value on.
constexpr double Complete = 100;

template <class Number>
Value MapOf(const std::map<std::string, Number>& numbers) {
    Value map = Value::Map();
    for (const auto& [id, number] : numbers) map.Set(id, number);
    return map;
}

}  // namespace

DesktopGamesService::DesktopGamesService(std::filesystem::path file) : _file(std::move(file)) {
    JsonFile::Read(_file, [this](const Value& stored) {
        for (const auto& [id, percent] : stored["achievements"].Members()) _record.progress[id] = percent.AsNumber();
        for (const auto& [id, score] : stored["scores"].Members()) _record.scores[id] = score.AsInt();
    });
}

void DesktopGamesService::SignIn(std::function<void(bool, const std::string&)> done) {
    // The script alone decides, and a refused sign-in also ends an earlier one.
    _signedIn = ScriptedAnswers::Instance().signsIn;
    if (done) done(_signedIn, _signedIn ? "" : "The sign-in was refused");
}

void DesktopGamesService::ReportProgress(const std::string& achievementId, double percent, Done done) {
    Record record = _record;
    // An unknown id is created at 0, so the first report has something to be compared with.
    double& progress = record.progress[achievementId];
    // The cap applies first, then the better value wins: with 40 stored, a report of 30 leaves 40
    // and one of 130 gives 100.
    progress = std::max(progress, std::min(percent, Complete));
    Store(std::move(record), done);
}

void DesktopGamesService::IncrementProgress(const std::string& achievementId, int steps, Done done) {
    const auto found = _record.progress.find(achievementId);
    // Adds to the stored progress and leaves the cap to ReportProgress: 95 and 10 steps make 105,
    // stored as 100.
    ReportProgress(achievementId, (found == _record.progress.end() ? 0 : found->second) + steps, std::move(done));
}

void DesktopGamesService::LoadAchievements(std::function<void(const std::vector<AchievementState>&)> done) {
    std::vector<AchievementState> achievements;
    if (_signedIn) {
        for (const auto& [id, percent] : _record.progress) achievements.push_back({id, percent >= Complete});
    }
    done(achievements);
}

void DesktopGamesService::ShowAchievements() {
    if (_signedIn) DesktopScreens::Instance().ShowAchievements(_record.progress, BestScore());
}

void DesktopGamesService::ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) {
    Record record = _record;
    // A new leaderboard also starts at 0, so a negative first score is stored as 0.
    std::int64_t& best = record.scores[leaderboardId];
    best = std::max(best, score);
    Store(std::move(record), done);
}

void DesktopGamesService::LoadScores(const std::string& leaderboardId,
                                     std::function<void(const std::vector<std::int64_t>&)> done) {
    const auto found = _record.scores.find(leaderboardId);
    // Yields one score at most, since only the best is kept; signed out or without a score the
    // list is empty.
    done(_signedIn && found != _record.scores.end() ? std::vector{found->second} : std::vector<std::int64_t>());
}

void DesktopGamesService::ShowLeaderboard() {
    if (_signedIn) DesktopScreens::Instance().ShowLeaderboard(BestScore());
}

void DesktopGamesService::Store(Record record, const Done& done) {
    Value stored = Value::Map();
    stored.Set("achievements", MapOf(record.progress));
    stored.Set("scores", MapOf(record.scores));
    // Signed out, nothing is written and the report fails. The record is replaced only after a
    // successful write, so memory does not run ahead of the file.
    const bool success = _signedIn && JsonFile::Write(_file, stored);
    if (success) _record = std::move(record);
    if (done) done(success);
}

std::int64_t DesktopGamesService::BestScore() const {
    // The highest score over all leaderboards, or 0 when there is none.
    std::int64_t best = 0;
    for (const auto& [id, score] : _record.scores) best = std::max(best, score);
    return best;
}

}  // namespace Vorn
