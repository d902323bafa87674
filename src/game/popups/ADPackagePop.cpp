/*
 * Runs one package offer from the check through the video to the grant. CheckOpenPop picks a
 * package, and OpenPop clears the two result flags and shows it. The video's callbacks then set
 * those flags, and ClosePop reads them to decide whether the offer's time is stamped. A grant
 * stamps the time itself and switches the popup to its reward view.
 */
#include "game/popups/ADPackagePop.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/ADPackageItemUtility.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/ui/graphics/Text.h"
#include "framework/util/TimeUtility.h"
#include "services/Notice.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

using FirebaseLogEvnet::FirebaseEventLog;
using LanguageUtility::GetDescription;

void ADPackagePop::Describe(Type<ADPackagePop>& type) {
    type.Base<OfferPopUp>()
        .Field("_topDescriptionText", &ADPackagePop::_topDescriptionText)
        .Field("_bottomDescriptionText", &ADPackagePop::_bottomDescriptionText)
        .Field("_rewardButtonGroup", &ADPackagePop::_rewardButtonGroup)
        .Method("OnClickRewardBtn", &ADPackagePop::OnClickRewardBtn)
        .Method("OnClickExitBtn", &ADPackagePop::OnClickExitBtn);
}

Task ADPackagePop::CheckOpenPop() {
    auto& saves = OffLineDataManager::Instance();
    if (!saves.UserInfo().IsADPackageRewardValidState()) co_return;
    const int index =
        ADPackageItemUtility::GetRandomAdPackageItemIndex(saves.PurchaseInfo().ADPurchasePackageIndexList());
    if (!ADPackageItemUtility::GetAdPackageItemInfo(index)) co_return;
    OpenPop(index);
    co_await UntilClosed(this);
}

void ADPackagePop::OpenPop(int adPackageItemIndex) {
    // A second call while open must not swap the package or reset the flags under a running offer.
    if (IsOpen()) return;
    FirebaseEventLog(FirebaseEvent::adpackage_pop_open);
    _isAdError = false;
    _isRecvItem = false;
    _adPackageItemIndex = adPackageItemIndex;
    SetADPacakgePopUI(adPackageItemIndex);
    Open();
}

void ADPackagePop::SetADPacakgePopUI(int index) {
    ShowOffer(ADPackageItemUtility::GetThumbnailList(index));
    _topDescriptionText->SetText(GetDescription("PACKAGE_NOTICE_TEXT1"));
    _bottomDescriptionText->Object().SetActive(true);
    _rewardButtonGroup->SetActive(true);
}

void ADPackagePop::SetRewardUI() {
    ShowGranted();
    _topDescriptionText->SetText(GetDescription("PACKAGE_NOTICE_GET_ITEM"));
    _bottomDescriptionText->Object().SetActive(false);
    _rewardButtonGroup->SetActive(false);
}

void ADPackagePop::OnClickRewardBtn() {
    FirebaseEventLog(FirebaseEvent::adpackage_pop_btn_get);
    // The first callback grants the package. The second only records the failure, so the popup
    // stays open with its button still shown for another try.
    RewardedVideo::Show(
        this, [this] { Grant(); }, [this] { _isAdError = true; });
}

void ADPackagePop::Grant() {
    _isRecvItem = Notice::TryChange<LocalPurchaseInfoData>(
        [this](auto& unlocks) { unlocks.AddADPackageItem(_adPackageItemIndex); });
    // A save that fails counts like a video that failed: closing then leaves the reward time
    // alone.
    _isAdError = !_isRecvItem;
    if (!_isRecvItem) return;
    ChangeLastAdPackageRewardTime();
    SetRewardUI();
    FirebaseEventLog(FirebaseEvent::adpackage_pop_btn_get_reward);
}

void ADPackagePop::ChangeLastAdPackageRewardTime() {
    auto& saves = OffLineDataManager::Instance();
    saves.UserInfo().SetADPackageRewardDateTime(TimeUtility::GetCurrentTime());
    saves.UserInfo().ADPackageRewardCharacterDecorationCount = 0;
    saves.SaveUserInfoData();
}

void ADPackagePop::ClosePop() {
    if (!IsOpen()) return;
    if (!_isRecvItem) FirebaseEventLog(FirebaseEvent::adpackage_pop_close);
    // Declining leaves the flag false and stamps the time. A failed video followed by a successful
    // one also ends false, since Grant overwrites the flag.
    if (!_isAdError) ChangeLastAdPackageRewardTime();
    StopRay();
    CloseAndDeactivate();
}

}  // namespace Vorn
