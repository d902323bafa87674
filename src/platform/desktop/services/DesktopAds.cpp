/*
 * Plays the life of a rewarded video without an ad network. An ad reports itself loaded at the
 * start of a frame, and showing it leads either to a failure event or to opening, perhaps a
 * reward, and closing. A script's answer replaces the promotion screen.
 */
#include "platform/desktop/services/DesktopAds.h"

#include <utility>

#include "engine/scene/World.h"
#include "platform/desktop/ScriptedAnswers.h"
#include "platform/desktop/services/DesktopScreens.h"

namespace Vorn {

using Answer = ScriptedAnswers::Ad;

// Holds a reference to the service that made it, so the service must outlive it.
class DesktopAds::Promotion final : public RewardedAd, public Tracked {
public:
    Promotion(DesktopAds& service, Listener listener) : _service(service), _listener(std::move(listener)) {}

    // Waiting for a frame to start keeps the Loaded event from reaching the listener inside the
    // call to Load.
    void Load() override { World::Instance().FrameStarting.Connect(this, &Promotion::FinishLoading); }

    bool IsLoaded() const override {
        if (!_loaded || ScriptedAnswers::Instance().nextAd != Answer::Empty) return _loaded;
        _service._withheld = true;
        return false;
    }

    void Show() override {
        // Answer and loaded state are both used up before the listener hears anything, so a second
        // Show without another Load fails.
        const auto answer = std::exchange(ScriptedAnswers::Instance().nextAd, {});
        const bool wasLoaded = std::exchange(_loaded, false);
        if (!wasLoaded || answer == Answer::Fail || answer == Answer::Empty)
            return _listener(*this, AdEvent::FailedToShow, "The video cannot be shown");

        _listener(*this, AdEvent::Opening, {});
        if (answer) return Close(answer == Answer::Reward);
        DesktopScreens::Instance().ShowPromotion(OwnedBy(this, [this](bool watched) { Close(watched); }));
    }

private:
    void FinishLoading() {
        World::Instance().FrameStarting.Disconnect(this);
        _loaded = true;
        _listener(*this, AdEvent::Loaded, {});
    }

    void Close(bool watched) {
        // The reward is reported before the closing, so a listener knows at Closed whether it was
        // earned.
        if (watched) _listener(*this, AdEvent::EarnedReward, {});
        _listener(*this, AdEvent::Closed, {});
    }

    DesktopAds& _service;
    Listener _listener;
    bool _loaded = false;
};

std::unique_ptr<RewardedAd> DesktopAds::CreateRewardedAd(const std::string&, RewardedAd::Listener listener) {
    auto& answer = ScriptedAnswers::Instance().nextAd;
    // Empty survives repeated IsLoaded calls and is cleared here, and only if the script has not
    // set another answer since.
    if (std::exchange(_withheld, false) && answer == Answer::Empty) answer.reset();
    return std::make_unique<Promotion>(*this, std::move(listener));
}

}  // namespace Vorn
