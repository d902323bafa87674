/*
 * Works out the likes of a new post and switches the player's own like on a saved one.
 */
#include "game/mission/posts/PostLikes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/saves/OffLineDataManager.h"
#include "engine/core/Random.h"
#include "game/mission/MissionMainPop.h"
#include "services/Notice.h"

namespace Vorn::PostLikes {

namespace {

constexpr int LastLuckyMission = 4;
constexpr int PostsBetweenHits = 9;
constexpr float HitFactor = 1.3F;

}  // namespace

// Mission 10 with 2 characters and 3 items has reach 6 and appeal 6 * 12 = 72, so 1000 * 0.005 *
// 72 = 360 likes. After 9 earlier posts the factor makes it just under 468, which is cut to 467.
std::int64_t Earned(int missionIndex, int postCount, Cast cast) {
    const std::int64_t reach = missionIndex <= LastLuckyMission ? Random::Range(missionIndex, missionIndex + 4)
                                                                : missionIndex - LastLuckyMission;
    const std::int64_t appeal = reach * (3 * cast.characters + 2 * cast.items);

    // Single precision is part of the rules: the figures a player knows depend on it.
    double likes = std::pow(static_cast<float>(missionIndex), 3.0F) * 0.005F * static_cast<float>(appeal);
    // Zero earlier posts also divide evenly, so the very first post is a hit.
    if (postCount % PostsBetweenHits == 0) likes *= static_cast<double>(HitFactor);

    constexpr auto Most = std::numeric_limits<std::int64_t>::max();
    // As a double, Most rounds up to 2^63, so whatever passes the test fits the cast; converting a
    // larger value would be undefined.
    return likes >= static_cast<double>(Most) ? Most : static_cast<std::int64_t>(std::max(likes, 1.0));
}

void ToggleOwn(int missionIndex) {
    if (!OffLineDataManager::Instance().MissionInfo().GetCompleteMissionInfo(missionIndex)) return;

    const bool saved = Notice::TryChange<LocalMissionData>(
        [=](LocalMissionData& missions) { missions.SetSelectLike(missionIndex, !missions.IsLike(missionIndex)); });
    if (!saved) return;
    // The like can change without the page being there or open, and then there is nothing to
    // redraw.
    if (MissionMainPop* page = MissionMainPop::Instance(); page && page->IsOpen()) page->RefreshMissionList();
}

}  // namespace Vorn::PostLikes
