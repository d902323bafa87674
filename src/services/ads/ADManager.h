#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/behaviour/CommonBehaviour.h"
#include "platform/services/AdService.h"

namespace Vorn {

enum class AdFormat { None, BANNER, INTERSTITIAL, REWARDED_VIDEO };

/// Keeps a ring of rewarded videos loaded and shows them. Screens go through RewardedVideo, which adds the boxes.
///
/// The service hands its events over on the main thread. They only store a slot's state; every decision and every
/// callback comes from the task that watches a show.
class ADManager final : public CommonBehaviour {
public:
    enum class AdState {
        STATE_NONE,
        STATE_REQUEST,
        STATE_LOADEED,
        STATE_SHOW,
        STATE_CLOSEED,
        STATE_SHOW_ERROR,
        STATE_LOAD_ERROR,
        STATE_DONE
    };
    using CloseCallback = std::function<void(bool earned)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    /// Made on a persistent object named "ADManager" when there is none.
    static ADManager& Instance();
    static std::string GetADID(AdFormat format);

    /// Starts the service, once. IsInit turns true when that is done.
    void Init();
    bool IsInit() const { return _isInit; }

    /// A slot that is loading, loaded or on screen is left alone. A failed load is not tried again by itself.
    void RequestAll() { RequestMultiRewardAd(); }
    void RequestMultiRewardAd();
    void RequestRewardAd(int index);

    bool IsValidAd(AdFormat format) const;
    bool IsValidRewardedAd() const;
    /// Of the slot that is shown next.
    AdState GetAdState(AdFormat format) const;
    bool IsNotUseAD() const { return false; }

    /// True when the request was accepted: input is then blocked until exactly one of the callbacks runs. When it is
    /// refused `onError` runs at once, unless an ad is on screen already. Either callback may be empty.
    bool ShowAd(AdFormat format, CloseCallback onClosed = {}, ErrorCallback onError = {});
    void ShowRewardedAd();

private:
    struct RewardAdInfo {
        bool IsLoaded() const { return _adObj && _adObj->IsLoaded(); }

        std::unique_ptr<RewardedAd> _adObj;
        AdState _adState = AdState::STATE_NONE;
        std::string _errorMsg;
    };

    static constexpr int _maxCachingRewardAd = 2;

    void OnCreate() override;
    void OnServiceReady();
    bool IsInRing(int index) const { return index >= 0 && index < std::ssize(_rewrdedAdInfo); }
    void OnAdEvent(const RewardedAd& sender, AdEvent event, const std::string& message);
    void RewardedOnAdLoaded(const RewardedAd& ad) { ChangeRewardedAdState(ad, AdState::STATE_LOADEED, {}); }
    void RewardedOnAdOpening(const RewardedAd& ad) { ChangeRewardedAdState(ad, AdState::STATE_SHOW, {}); }
    void RewardedOnAdClosed(const RewardedAd& ad) { ChangeRewardedAdState(ad, AdState::STATE_CLOSEED, {}); }
    void RewardedOnAdFailedToLoad(const RewardedAd& ad, const std::string& message) {
        ChangeRewardedAdState(ad, AdState::STATE_LOAD_ERROR, message);
    }
    void RewardedOnAdFailedToShow(const RewardedAd& ad, const std::string& message) {
        ChangeRewardedAdState(ad, AdState::STATE_SHOW_ERROR, message);
    }
    void RewardedOnUserEarnedReward() { _rewardSuccess = true; }
    void ChangeRewardedAdState(const RewardedAd& sender, AdState state, const std::string& message);
    Task CheckAdState(AdFormat format);
    void AdStateChangeEvent(AdFormat format, AdState state);
    void FailShow();

    std::vector<RewardAdInfo> _rewrdedAdInfo;  // Empty until Init.
    int _curShowRewardAdindex = 0;
    bool _isInit = false;
    CloseCallback _onCloseCallback;
    ErrorCallback _onErrorCallback;
    bool _rewardSuccess = false;
    bool _isDone = false;  // Ends the input block and the watch.
    TaskHandle _watch;
};

}  // namespace Vorn
