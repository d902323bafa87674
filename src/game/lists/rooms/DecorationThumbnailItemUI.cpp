#include "game/lists/rooms/DecorationThumbnailItemUI.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/ConstantUtility.h"
#include "game/capture/CaptureScreenShotUtility.h"
#include "game/lists/rooms/DecorationThumbnailScrollController.h"
#include "game/popups/ReviewPop.h"
#include "game/room/DecorationBGController.h"
#include "game/room/Room.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

namespace {

using LanguageUtility::GetDescription;

const LocalDecorationInfoData& Rooms() { return OffLineDataManager::Instance().DecorationInfo(); }

int RoomCount() { return static_cast<int>(Rooms().DecorationInfoDataList.size()); }

bool SaveNeedsVideo() { return RoomCount() >= ConstantUtility::DECORATION_SAVE_FREE_COUNT; }

bool StoreRoom(int index) {
    const DecorationBGController& background = *DecorationBGController::Instance();
    return OffLineDataManager::Instance().TryChange<LocalDecorationInfoData>([&](auto& rooms) {
        rooms.AddDecorationData(index, background.BGItemIndex(), background.IsCustomBG(), Room::Contents());
    });
}

void DeleteRoom(int index) {
    const bool deleted = OffLineDataManager::Instance().TryChange<LocalDecorationInfoData>(
        [index](auto& rooms) { rooms.DeleteDecorationData(index); });
    if (!deleted) return MessageBoxUtility::MessageBoxConfirm(GetDescription("SAVE_FAILED"));
    DecorationThumbnailScrollController::Instance()->LoadData();
}

}  // namespace

void DecorationThumbnailItemUI::Describe(Type<DecorationThumbnailItemUI>& type) {
    using Self = DecorationThumbnailItemUI;
    type.Base<GridSlot>()
        .Field("_thumbnailGroup", &Self::_thumbnailGroup)
        .Field("_plusGroup", &Self::_plusGroup)
        .Field("_thumbnailImage", &Self::_thumbnailImage)
        .Field("_thumbnailRect", &Self::_thumbnailRect)
        .Field("_adIcon", &Self::_adIcon)
        .Field("_baseWidth", &Self::_baseWidth)
        .Method("OnClickSave", &Self::OnClickSave)
        .Method("OnClickThumbnailI", &Self::OnClickThumbnailI)
        .Method("OnClickDelete", &Self::OnClickDelete);
}

void DecorationThumbnailItemUI::SetDecorationThumbnailItem(const DecorationThumbnailScrollInfo& info) {
    _currentInfo = info;
    const bool isRoom = info.ScrollType == DecorationThumbnailScrollType::Thumbnail;
    _thumbnailGroup->SetActive(isRoom);
    _plusGroup->SetActive(info.ScrollType == DecorationThumbnailScrollType::Plus);
    _adIcon->SetActive(SaveNeedsVideo());
    if (!isRoom) return;

    _thumbnailImage->SetSprite(Rooms().GetDecorationThumbnailsprite(info.DecorationDataIndex));
    const Vec2 screen = Screen::Instance().size;
    const float longSide = _baseWidth * CommonUtility::GetResolutionRatio();
    _thumbnailRect->SetSizeDelta(screen * longSide / std::max(screen.x, screen.y));
}

void DecorationThumbnailItemUI::OnClickSave() {
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::main_btn_save_plus);
    if (RoomCount() >= ConstantUtility::DECORATION_MAX_COUNT) {
        MessageBoxUtility::MessageBoxConfirm(GetDescription("NOT_EMPTY_DECORATION_DATA_SAVE_SLOT"));
    } else if (SaveNeedsVideo()) {
        RewardedVideo::Offer(this, "AD_REWARD_MSG_SAVE_CHECK", SaveDecoration);
    } else {
        SaveDecoration();
    }
}

void DecorationThumbnailItemUI::SaveDecoration() {
    DecorationThumbnailScrollController* list = DecorationThumbnailScrollController::Instance();
    const int index = Rooms().GetNextDecorationIndex();
    const auto report = [list](bool success, const std::string& error) {
        if (!success) return MessageBoxUtility::MessageBoxConfirm(error);
        list->LoadData();
        ReviewPop::CheckReviewPop(ReviewPopCheckState::DecorationSave);
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalDecoration(index, OwnedBy(list, report),
                                                               [index] { return StoreRoom(index); });
}

void DecorationThumbnailItemUI::OnClickThumbnailI() {
    const int index = _currentInfo.DecorationDataIndex;
    const DecorationInfoData* room = Rooms().GetDecorationInfo(index);
    if (!room) return;

    const LocalCustomBGData& photos = OffLineDataManager::Instance().CustomBGInfo();
    const bool lostItsPhoto = room->IsCustomBG && !photos.GetCustomBGSprite(room->BGItemIndex);
    MessageBoxUtility::MessageBoxConfirmCancel(
        GetDescription(lostItsPhoto ? "SAVE_MESSAGE_LOADING2" : "SAVE_MSG_LOADING"),
        OwnedBy(this, [index] { LoadDecoration(index); }));
}

void DecorationThumbnailItemUI::LoadDecoration(int index) {
    if (const DecorationInfoData* room = Rooms().GetDecorationInfo(index)) Room::Restore(*room);
}

void DecorationThumbnailItemUI::OnClickDelete() {
    // The index is taken now: by the time she answers, a list that was still gliding may show another room here.
    const int index = _currentInfo.DecorationDataIndex;
    MessageBoxUtility::MessageBoxConfirmCancel(GetDescription("DECORATION_DATA_DELETE"),
                                               OwnedBy(this, [index] { DeleteRoom(index); }));
}

}  // namespace Vorn
