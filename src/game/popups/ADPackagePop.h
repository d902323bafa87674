#pragma once

#include "framework/behaviour/SceneSingleton.h"
#include "game/popups/OfferPopUp.h"

namespace Vorn {

class Text;

/// Offers a package of items for one video. Declining uses the offer up for the day; a video that fails does not.
class ADPackagePop final : public SceneSingleton<ADPackagePop, OfferPopUp> {
public:
    static void Describe(Type<ADPackagePop>& type);

    /// Opens when the offer is due and a package is left, and then waits until it is closed.
    Task CheckOpenPop();
    void OpenPop(int adPackageItemIndex);
    void ClosePop();
    void ClosePopUp(bool /*isUnconditional*/) override { ClosePop(); }

    void OnClickRewardBtn();
    void OnClickExitBtn() { ClosePop(); }

private:
    void SetADPacakgePopUI(int index);
    void SetRewardUI();
    void Grant();
    static void ChangeLastAdPackageRewardTime();

    Ref<Text> _topDescriptionText;
    Ref<Text> _bottomDescriptionText;
    Ref<SceneObject> _rewardButtonGroup;
    int _adPackageItemIndex = 0;
    bool _isAdError = false;  // The last video gave her nothing.
    bool _isRecvItem = false;
};

}  // namespace Vorn
