/*
 * Loads rewarded videos into a ring of two slots and runs a show from request to callback. Init
 * has to come first, since the ring is empty before it and ShowAd refuses until the service has
 * reported back. Events find their slot by the ad that sent them and write its state there. The
 * task that ShowAd starts polls the current slot and turns a close or an error into the caller's
 * callback.
 */
#include "services/ads/ADManager.h"

#include <algorithm>
#include <utility>

#include "framework/behaviour/InstanceSlot.h"
#include "framework/root/GameManager.h"
#include "framework/ui/overlay/LoadingBlockUtility.h"
#include "framework/util/WaitSecond.h"
#include "platform/Config.h"

namespace Vorn {
namespace {

constexpr float AdVolume = 0.5F;
// An ad that opens and closes within one interval is seen only as closed.
constexpr float WatchInterval = 0.1F;

// Returns false in every case, so that ShowAd can refuse in a single statement.
bool Refuse(const ADManager::ErrorCallback& onError, const std::string& error) {
    if (onError) onError(error);
    return false;
}

}  // namespace

using enum ADManager::AdState;

ADManager& ADManager::Instance() { return InstanceSlot<ADManager>::GetOrCreate("ADManager"); }

// An empty rewarded id in the configuration turns loading off, because RequestRewardAd stops on
// it.
std::string ADManager::GetADID(AdFormat format) {
    switch (format) {
        case AdFormat::BANNER: return Config::Instance().Text("ads.banner");
        case AdFormat::INTERSTITIAL: return Config::Instance().Text("ads.interstitial");
        case AdFormat::REWARDED_VIDEO: return Config::Instance().Text("ads.rewarded");
        case AdFormat::None: break;
    }
    return "unused";
}

void ADManager::OnCreate() { InstanceSlot<ADManager>::KeepOne(*this); }

void ADManager::Init() {
    // The ring's size doubles as the mark that Init has run, so a second call stops here even
    // while the service is still starting.
    if (!_rewrdedAdInfo.empty()) return;
    _rewrdedAdInfo.resize(_maxCachingRewardAd);
    AdService::Instance().Initialize(OwnedBy(this, [this] { OnServiceReady(); }));
}

void ADManager::OnServiceReady() {
    AdService& service = AdService::Instance();
    for (const Value& network : Config::Instance().Get("ads.networks").Items()) {
        // The consent and version texts may be left out of a network's entry and are then empty.
        const auto optional = [&](std::string_view key) { return network.Find(key) ? network[key].AsText() : ""; };
        service.SetConsent({network["name"].AsText(), true, optional("consent"), optional("version")});
    }
    service.SetVolume(AdVolume);
    // Comes last, so that IsInit turns true only after consent and volume have been passed on.
    _isInit = true;
}

void ADManager::RequestMultiRewardAd() {
    for (int index = 0; index < _maxCachingRewardAd; ++index) RequestRewardAd(index);
}

void ADManager::RequestRewardAd(int index) {
    if (!IsInRing(index)) return;
    RewardAdInfo& slot = _rewrdedAdInfo[index];
    // Slots whose ad was closed or failed get past this line and receive a new ad.
    if (slot._adState == STATE_REQUEST || slot._adState == STATE_SHOW || slot.IsLoaded()) return;
    const std::string unitId = GetADID(AdFormat::REWARDED_VIDEO);
    if (unitId.empty()) return;

    const auto listener = OwnedBy(this, std::bind_front(&ADManager::OnAdEvent, this));
    // The slot is filled before Load, so that an event sent during the call finds its ad in the
    // ring and its state is not overwritten by STATE_REQUEST.
    slot = {AdService::Instance().CreateRewardedAd(unitId, listener), STATE_REQUEST, {}};
    slot._adObj->Load();
}

bool ADManager::IsValidAd(AdFormat format) const {
    return _isInit && format == AdFormat::REWARDED_VIDEO && IsValidRewardedAd();
}

bool ADManager::IsValidRewardedAd() const { return std::ranges::any_of(_rewrdedAdInfo, &RewardAdInfo::IsLoaded); }

ADManager::AdState ADManager::GetAdState(AdFormat format) const {
    if (format != AdFormat::REWARDED_VIDEO || !IsInRing(_curShowRewardAdindex)) return STATE_NONE;
    return _rewrdedAdInfo[_curShowRewardAdindex]._adState;
}

bool ADManager::ShowAd(AdFormat format, CloseCallback onClosed, ErrorCallback onError) {
    if (format == AdFormat::None || format == AdFormat::BANNER) return false;
    // No ad is involved here: the caller hears at once that it was closed and earned.
    if (format == AdFormat::INTERSTITIAL) {
        if (onClosed) onClosed(true);
        return true;
    }
    if (!_isInit) return Refuse(onError, "SDK is Not Init Completed!");
    if (GetAdState(format) == STATE_SHOW) return false;
    if (!IsValidAd(format)) {
        Refuse(onError, "Nothing To Show AD!");
        // Starts loading for a later try; this one has already been refused.
        RequestAll();
        return false;
    }

    // All of this is set before the input block and the show begin. An `_isDone` left true by the
    // last show would end the block and the watch at once.
    _onCloseCallback = std::move(onClosed);
    _onErrorCallback = std::move(onError);
    _rewardSuccess = false;
    _isDone = false;
    LoadingBlockUtility::Loading(&GameManager::Instance().Object(),
                                 [self = Ref(this)] { return !self || self->_isDone; });
    ShowRewardedAd();
    // The old task would otherwise go on beside the new one, because `_isDone` is false again.
    _watch.Stop();  // The last show's, when its callback asked for this one.
    _watch = StartTask(CheckAdState(format));
    return true;
}

void ADManager::ShowRewardedAd() {
    if (!IsInRing(_curShowRewardAdindex)) return;
    RewardAdInfo& current = _rewrdedAdInfo[_curShowRewardAdindex];
    // Prefers the current slot and else takes the first loaded one. The index moves along, since
    // GetAdState and the watch follow it: with slot 1 empty and slot 0 loaded it goes from 1 to 0.
    if (current._adState != STATE_LOADEED || !current._adObj) {
        const auto loaded = std::ranges::find_if(_rewrdedAdInfo, &RewardAdInfo::IsLoaded);
        if (loaded == _rewrdedAdInfo.end()) {
            // Stored in the current slot because FailShow reads its message from there.
            current._errorMsg = "Noting To Show Ad!";
            return FailShow();
        }
        _curShowRewardAdindex = static_cast<int>(loaded - _rewrdedAdInfo.begin());
    }
    _rewrdedAdInfo[_curShowRewardAdindex]._adObj->Show();
}

void ADManager::OnAdEvent(const RewardedAd& sender, AdEvent event, const std::string& message) {
    switch (event) {
        case AdEvent::Loaded: return RewardedOnAdLoaded(sender);
        case AdEvent::FailedToLoad: return RewardedOnAdFailedToLoad(sender, message);
        case AdEvent::Opening: return RewardedOnAdOpening(sender);
        case AdEvent::FailedToShow: return RewardedOnAdFailedToShow(sender, message);
        case AdEvent::Closed: return RewardedOnAdClosed(sender);
        case AdEvent::EarnedReward: return RewardedOnUserEarnedReward();
    }
}

void ADManager::ChangeRewardedAdState(const RewardedAd& sender, AdState state, const std::string& message) {
    for (RewardAdInfo& slot : _rewrdedAdInfo) {
        // An event from an ad that has since been replaced matches no slot and changes nothing.
        if (slot._adObj.get() != &sender) continue;
        slot._adState = state;
        slot._errorMsg = message;
    }
}

Task ADManager::CheckAdState(AdFormat format) {
    // Waiting a frame means that no callback comes from this task before ShowAd has returned.
    co_await NextFrame();
    for (AdState seen = STATE_NONE; !_isDone;) {
        // Reports a state once when it changes, not at each look.
        if (const AdState state = GetAdState(format); state != seen) {
            seen = state;
            AdStateChangeEvent(format, state);
        }
        co_await WaitSecond::Get(WatchInterval);
    }
}

void ADManager::AdStateChangeEvent(AdFormat format, AdState state) {
    if (format != AdFormat::REWARDED_VIDEO) return;
    if (state == STATE_SHOW_ERROR) return FailShow();
    if (state != STATE_CLOSEED) return;

    // The ring is refilled and the index moved on, from 0 to 1 or from 1 back to 0, before the
    // callback runs, so a callback that calls ShowAd starts from the next slot.
    RequestAll();
    _curShowRewardAdindex = (_curShowRewardAdindex + 1) % _maxCachingRewardAd;
    _isDone = true;
    _onErrorCallback = {};
    // The member is emptied before the call. A show started inside the callback can store its own
    // callback there without losing it.
    if (const CloseCallback onClosed = std::exchange(_onCloseCallback, {})) onClosed(_rewardSuccess);
}

// The index stays where it is; the next ShowRewardedAd looks for a loaded slot itself.
void ADManager::FailShow() {
    _isDone = true;
    _onCloseCallback = {};
    // A copy, because the callback may request ads and so overwrite the slot.
    const std::string error = _rewrdedAdInfo[_curShowRewardAdindex]._errorMsg;
    Refuse(std::exchange(_onErrorCallback, {}), error);
}

}  // namespace Vorn
