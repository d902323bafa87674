#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"

namespace Vorn {

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

/// One rewarded video, good for one showing. It raises no event after it is destroyed.
class RewardedAd {
public:
    /// Called on the main thread. The two failures come with a message.
    using Listener = std::function<void(RewardedAd& sender, AdEvent event, const std::string& message)>;

    virtual ~RewardedAd() = default;

    /// Ends, in a later frame, in Loaded or FailedToLoad.
    virtual void Load() = 0;
    /// From Loaded until it is shown.
    virtual bool IsLoaded() const = 0;
    /// Raises FailedToShow; or Opening, then EarnedReward if it is watched to the end, then Closed.
    virtual void Show() = 0;
};

/// What one mediation network is told of the user's privacy consent.
struct AdConsent {
    std::string network;
    bool granted = true;
    std::string consentString;
    std::string version;
};

/// The source of rewarded videos.
class AdService {
public:
    static AdService& Instance() { return Runtime::Get<AdService>(); }
    virtual ~AdService() = default;

    /// Calls `done` once, on the main thread.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void SetConsent(const AdConsent& consent) = 0;
    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId, RewardedAd::Listener listener) = 0;
};

}  // namespace Vorn
