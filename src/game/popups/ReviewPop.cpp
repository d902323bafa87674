/*
 * Counts the player's finished actions in the saved user data and opens the review request when
 * one kind reaches its threshold. IsViewReviewPop in that same data ends the counting for good
 * once the request has been opened. The two buttons differ in the event they log, and opening the
 * store belongs to the first alone.
 */
#include "game/popups/ReviewPop.h"

#include "data/saves/OffLineDataManager.h"
#include "framework/util/ConstantUtility.h"
#include "platform/Device.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {
namespace {

/// Whether the count has reached its threshold.
bool Count(ReviewCheckValue& counts, ReviewPopCheckState state) {
    // Each kind has its own counter, raised before it is compared: the first DecorationSave gives
    // 1 and false, the second gives 2 and true. Unlisted states count nothing.
    switch (state) {
        case ReviewPopCheckState::DecorationSave: return ++counts.DecorationSaveCount >= 2;
        case ReviewPopCheckState::ScreenShot: return ++counts.ScreenShotCount >= 2;
        case ReviewPopCheckState::CharacterSave: return ++counts.CharacterSaveCount >= 3;
        case ReviewPopCheckState::MissionComplete: return ++counts.MissionCompleteCount >= 2;
        default: return false;
    }
}

}  // namespace

void ReviewPop::Describe(Type<ReviewPop>& type) {
    type.Base<PopUp>()
        .Method("OnClickReview", &ReviewPop::OnClickReview)
        .Method("OnClickClose", &ReviewPop::OnClickClose);
}

void ReviewPop::CheckReviewPop(ReviewPopCheckState state) {
    auto& saves = OffLineDataManager::Instance();
    LocalUserInfoData& user = saves.UserInfo();
    if (user.IsViewReviewPop) return;
    // Count stands first so that the action is counted even without a popup in the scene. Because
    // the thresholds use >=, a count of 2 reached then still passes as 3 next time.
    if (Count(user.ReviewCheckValueInfo, state) && Instance()) {
        Instance()->OpenePop();
        user.IsViewReviewPop = true;
    }
    saves.SaveUserInfoData();
}

void ReviewPop::OnClickReview() {
    Device::Instance().OpenAddress(ConstantUtility::Market_URL());
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::pop_review_o);
    ClosePop();
}

void ReviewPop::OnClickClose() {
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::pop_review_x);
    ClosePop();
}

}  // namespace Vorn
