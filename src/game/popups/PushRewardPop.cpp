/*
 * Opens a window with the thumbnail of a gift, turns a ray behind it and lets a caller wait for
 * the closing. The table row passed in decides both the analytics event and the picture.
 * CheckOpenPop goes through OpenPop and then waits in the base class, while ClosePop stops the ray
 * before it closes.
 */
#include "game/popups/PushRewardPop.h"

#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "engine/ui/graphics/Image.h"
#include "framework/util/CommonUtility.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

void PushRewardPop::Describe(Type<PushRewardPop>& type) {
    type.Base<RewardPopUp>()
        .Field("_ticketImage", &PushRewardPop::_ticketImage)
        .Field("_ticketCountGroup", &PushRewardPop::_ticketCountGroup)
        .Field("_ticketCountText", &PushRewardPop::_ticketCountText)
        .Field("_otherImage", &PushRewardPop::_otherImage)
        .Field("_rotateObject", &PushRewardPop::_rotateObject)
        .Method("OnClickRewardBtn", &PushRewardPop::OnClickRewardBtn);
}

// The row is taken by value so that the coroutine holds its own copy. If the window is open
// already, OpenPop returns early and this waits for that showing to close.
Task PushRewardPop::CheckOpenPop(LocalPushRewardCSVData pushRewardData) {
    OpenPop(pushRewardData);
    co_await UntilClosed(this);
}

void PushRewardPop::OpenPop(const LocalPushRewardCSVData& pushRewardData) {
    // Checked before the event is logged, so a repeated call neither logs again nor swaps the
    // picture.
    if (IsOpen()) return;
    FirebaseLogEvnet::FirebaseEventLog(pushRewardData.FirebaseEventCode);
    CommonUtility::SetActive({_ticketImage, _ticketCountGroup, _ticketCountText}, false);
    Asset<Sprite> thumbnail = GetThumbnailSprite(pushRewardData.RewardType, pushRewardData.RewardValue);
    // Must come before the move in the next statement, which empties thumbnail.
    _otherImage->SetEnabled(thumbnail != nullptr);
    _otherImage->SetSprite(std::move(thumbnail));
    Open();
    StartRay(*_rotateObject);
}

void PushRewardPop::ClosePop() {
    StopRay();
    Close();
}

Asset<Sprite> PushRewardPop::GetThumbnailSprite(LocalPushRewardType type, int index) {
    switch (type) {
        case LocalPushRewardType::Parts: return PartsUtility::GetPartsThumbnailImage(index);
        case LocalPushRewardType::Decoration: return DecorationItemUtility::GetDecorationItemThumbnail(index);
        case LocalPushRewardType::Motion: return AvatarAnimationUtility::GetAnimationThumbnail(index);
        default: return nullptr;
    }
}

}  // namespace Vorn
