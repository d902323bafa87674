/*
 * Puts the question box before ADManager's rewarded show and the failure box after it, and reduces
 * both of its callbacks to rewarded or unrewarded.
 */
#include "services/ads/RewardedVideo.h"

#include "services/Notice.h"
#include "services/ads/ADManager.h"

namespace Vorn::RewardedVideo {

void Show(const Tracked* owner, Action rewarded, Action unrewarded) {
    const auto closed = [rewarded, unrewarded](bool earned) {
        if (const Action& outcome = earned ? rewarded : unrewarded) outcome();
    };
    const auto failed = [closed](const std::string&) {
        // The caller's `unrewarded` runs first, then the box opens.
        closed(false);
        Notice::Tell("AD_LOADFAIL");
    };
    ADManager::Instance().ShowAd(AdFormat::REWARDED_VIDEO, OwnedBy(owner, closed), OwnedBy(owner, failed));
}

void Offer(const Tracked* owner, std::string_view questionKey, Action rewarded, Action accepted) {
    // Keeps a bare `owner`, which holds because Ask runs this only while the owner lives. If she
    // declines, nothing runs.
    const auto agreed = [owner, rewarded, accepted] {
        if (accepted) accepted();
        Show(owner, rewarded);
    };
    Notice::Ask(owner, questionKey, agreed);
}

}  // namespace Vorn::RewardedVideo
