/*
 * Offers one randomly picked app and grants its reward as soon as the player presses the button.
 * CheckOpenPop asks the saved user data and the login state first and passes the list of apps
 * already rewarded to the draw; OpenPop keeps the chosen index for the later click. The click
 * opens the app's address and saves the items, then strikes the app off and switches to the reward
 * view. Closing stamps the offer time in the user data.
 */
#include "game/popups/AppRecommendPop.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/AppRecommendRewardUtility.h"
#include "data/tables/lookups/AppRecommendUtility.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/TimeUtility.h"
#include "platform/Device.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"
#include "startup/LoginManager.h"

namespace Vorn {

void AppRecommendPop::Describe(Type<AppRecommendPop>& type) {
    type.Base<OfferPopUp>()
        .Field("_appIconImage", &AppRecommendPop::_appIconImage)
        .Field("_appNameText", &AppRecommendPop::_appNameText)
        .Field("_defaultObjectList", &AppRecommendPop::_defaultObjectList)
        .Field("_rewardSuccObjectList", &AppRecommendPop::_rewardSuccObjectList)
        .Method("OnClickRewardBtn", &AppRecommendPop::OnClickRewardBtn)
        .Method("OnClickRewardCancel", &AppRecommendPop::OnClickRewardCancel)
        .Method("OnClickExitBtn", &AppRecommendPop::OnClickExitBtn);
}

Task AppRecommendPop::CheckOpenPop() {
    const LocalUserInfoData& user = OffLineDataManager::Instance().UserInfo();
    if (!user.IsAppRecommendValidState() || !LoginManager::Instance().IsLoginProcessSuccess()) co_return;
    const AppRecommendCSVData* app = AppRecommendUtility::GetRandomAppRecommendInfo(user.AppRecommendExceptList);
    if (!app) co_return;
    OpenPop(app->Index);
    co_await UntilClosed(this);
}

void AppRecommendPop::OpenPop(int appRecommendIndex) {
    // The index stays fixed while the popup is open, because OnClickRewardBtn grants by it.
    if (IsOpen()) return;
    _appRecommendIndex = appRecommendIndex;
    SetAppRecommendPopUI(appRecommendIndex);
    Open();
}

void AppRecommendPop::SetAppRecommendPopUI(int index) {
    const AppRecommendCSVData* app = AppRecommendUtility::GetAppRecommendInfo(index);
    if (!app) return;
    _appIconImage->SetSprite(AppRecommendUtility::GetAppRecommendThumbnail(index));
    _appNameText->SetText(app->AppName());
    ShowGroups(false);
    ShowOffer(AppRecommendRewardUtility::GetThumbnailList(app->RewardIndex));
}

void AppRecommendPop::SetRewardUI() {
    ShowGroups(true);
    ShowGranted();
}

// Sets both lists on each call, since the popup may still be in the reward view from the last
// offer.
void AppRecommendPop::ShowGroups(bool rewarded) const {
    CommonUtility::SetActive(_defaultObjectList, !rewarded);
    CommonUtility::SetActive(_rewardSuccObjectList, rewarded);
}

void AppRecommendPop::OnClickRewardBtn() {
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::app_recommend_pop_o);
    const AppRecommendCSVData* app = AppRecommendUtility::GetAppRecommendInfo(_appRecommendIndex);
    if (!app) return;
    // The address is opened before the grant, so a failed save does not keep the player from the
    // app.
    Device::Instance().OpenAddress(app->AppUrl());
    if (SetAppRecommendReward(app->Index, app->RewardIndex)) return SetRewardUI();
    // Reached only when the items were not saved: the popup stays open in its offer view.
    Notice::SaveFailed();
}

bool AppRecommendPop::SetAppRecommendReward(int appRecommendIndex, int appRecommendRewardIndex) {
    auto& saves = OffLineDataManager::Instance();
    // The items go to the disk first: an app that was struck off without them could never give them again.
    if (const auto* reward = AppRecommendRewardUtility::GetAppRecommendRewardInfo(appRecommendRewardIndex)) {
        // One TryChange covers the three kinds of item, so they are saved together or not at all.
        const bool saved = saves.TryChange<LocalPurchaseInfoData>([reward](LocalPurchaseInfoData& unlocks) {
            for (const int index : reward->PartsIndexLIst) unlocks.AddRewardPurchasePartsItem(index);
            for (const int index : reward->DecorationItemIndexLIst) unlocks.AddRewardPurchaseDecorationItem(index);
            for (const int index : reward->AnimationItemIndexLIst) unlocks.AddRewardPurchaseMotionItem(index);
        });
        if (!saved) return false;
    }
    LocalUserInfoData& user = saves.UserInfo();
    user.SetAppRecommendRewardDateTime(TimeUtility::GetCurrentTime());
    user.AppRecommendCheckCount = 0;
    // Keeps this app out of later draws, because CheckOpenPop hands this list to the random pick.
    user.AppRecommendExceptList.push_back(appRecommendIndex);
    saves.SaveUserInfoData();
    return true;
}

void AppRecommendPop::OnClickRewardCancel() {
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::app_recommend_pop_x);
    ClosePop();
}

void AppRecommendPop::ClosePop() {
    if (!IsOpen()) return;
    auto& saves = OffLineDataManager::Instance();
    // Stamped for a refusal too, but the app is not added to AppRecommendExceptList, so one that
    // was declined can be drawn again.
    saves.UserInfo().SetAppRecommendRewardDateTime(TimeUtility::GetCurrentTime());
    saves.SaveUserInfoData();
    StopRay();
    CloseAndDeactivate();
}

}  // namespace Vorn
