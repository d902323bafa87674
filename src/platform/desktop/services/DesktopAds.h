#pragma once

#include "platform/services/AdService.h"

namespace Vorn {

/// Rewarded videos that are silent promotions of the game's own items. Nothing is fetched and nobody is tracked, so
/// they always load, and there is no consent or volume to heed.
class DesktopAds final : public AdService {
public:
    void Initialize(std::function<void()> done) override { done(); }
    void SetConsent(const AdConsent&) override {}
    void SetVolume(float) override {}
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId, RewardedAd::Listener listener) override;

private:
    class Promotion;

    // A script's "there is none" has been seen. It has served its request once the caller asks for a replacement.
    bool _withheld = false;
};

}  // namespace Vorn
