#pragma once

#include <vector>

#include "framework/behaviour/SceneSingleton.h"
#include "game/popups/OfferPopUp.h"

namespace Vorn {

class Text;

/// Offers items for a look at another app's page. The grant does not wait for anything to be installed.
class AppRecommendPop final : public SceneSingleton<AppRecommendPop, OfferPopUp> {
public:
    static void Describe(Type<AppRecommendPop>& type);

    /// Opens when the offer is due and an app is left, and then waits until it is closed.
    Task CheckOpenPop();
    void OpenPop(int appRecommendIndex);
    void ClosePop();
    void ClosePopUp(bool /*isUnconditional*/) override { ClosePop(); }

    void OnClickRewardBtn();
    void OnClickRewardCancel();
    void OnClickExitBtn() { ClosePop(); }

private:
    void SetAppRecommendPopUI(int index);
    void SetRewardUI();
    void ShowGroups(bool rewarded) const;
    /// False when the items could not be saved; nothing has changed then.
    static bool SetAppRecommendReward(int appRecommendIndex, int appRecommendRewardIndex);

    Ref<Image> _appIconImage;
    Ref<Text> _appNameText;
    std::vector<Ref<SceneObject>> _defaultObjectList;
    std::vector<Ref<SceneObject>> _rewardSuccObjectList;
    int _appRecommendIndex = 0;
};

}  // namespace Vorn
