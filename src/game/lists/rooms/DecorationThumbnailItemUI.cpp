/*
 * Shows one slot of the saved rooms and carries out saving, restoring and deleting. A slot draws a
 * room's picture, the plus sign or neither, and a tap on a room copies its index into a question
 * owned by the list. Saving captures the picture and writes the record; after a successful save or
 * deletion the list is rebuilt from the record.
 */
#include "game/lists/rooms/DecorationThumbnailItemUI.h"

#include "data/saves/OffLineDataManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/util/ConstantUtility.h"
#include "game/capture/CaptureScreenShotUtility.h"
#include "game/lists/rooms/DecorationThumbnailScrollController.h"
#include "game/popups/ReviewPop.h"
#include "game/room/DecorationBGController.h"
#include "game/room/Room.h"
#include "services/Notice.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

namespace {

// It owns the questions, because by the time she answers, a slot of a gliding list may show another room or be gone.
DecorationThumbnailScrollController* List() { return DecorationThumbnailScrollController::Instance(); }
const LocalDecorationInfoData& Rooms() { return OffLineDataManager::Instance().DecorationInfo(); }

int RoomCount() { return static_cast<int>(Rooms().DecorationInfoDataList.size()); }

bool SaveNeedsVideo() { return RoomCount() >= ConstantUtility::DECORATION_SAVE_FREE_COUNT; }

// Background and contents are read when this runs, not when the index is chosen, so the record
// holds the room as it is at that point.
bool StoreRoom(int index) {
    const DecorationBGController& background = *DecorationBGController::Instance();
    return OffLineDataManager::Instance().TryChange<LocalDecorationInfoData>([&](auto& rooms) {
        rooms.AddDecorationData(index, background.BGItemIndex(), background.IsCustomBG(), Room::Contents());
    });
}

void DeleteRoom(int index) {
    if (!Notice::TryChange<LocalDecorationInfoData>([index](auto& rooms) { rooms.DeleteDecorationData(index); }))
        return;
    List()->LoadData();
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
    // Depends on the number of saved rooms and not on this slot, so it is set before the return
    // that ends the work for slots without a room.
    _adIcon->SetActive(SaveNeedsVideo());
    if (!isRoom) return;

    _thumbnailImage->SetSprite(Rooms().GetDecorationThumbnailsprite(info.DecorationDataIndex));
    _thumbnailRect->SetSizeDelta(ScreenShapedSize(_baseWidth));
}

void DecorationThumbnailItemUI::OnClickSave() {
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::main_btn_save_plus);
    // The limit is tested before the video, so nobody is offered one for a save that has no space.
    if (RoomCount() >= ConstantUtility::DECORATION_MAX_COUNT) {
        Notice::Tell("NOT_EMPTY_DECORATION_DATA_SAVE_SLOT");
    } else if (SaveNeedsVideo()) {
        RewardedVideo::Offer(List(), "AD_REWARD_MSG_SAVE_CHECK", SaveDecoration);
    } else {
        SaveDecoration();
    }
}

void DecorationThumbnailItemUI::SaveDecoration() {
    // One index serves both the picture and the record, which ties them together; StoreRoom is
    // passed along with the capture as a callback.
    const int index = Rooms().GetNextDecorationIndex();
    const auto report = [](bool success, const std::string& error) {
        if (!success) return Notice::SaveFailed(error);
        List()->LoadData();
        ReviewPop::CheckReviewPop(ReviewPopCheckState::DecorationSave);
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalDecoration(index, OwnedBy(List(), report),
                                                               [index] { return StoreRoom(index); });
}

void DecorationThumbnailItemUI::OnClickThumbnailI() {
    const int index = _currentInfo.DecorationDataIndex;
    const DecorationInfoData* room = Rooms().GetDecorationInfo(index);
    if (!room) return;

    const LocalCustomBGData& photos = OffLineDataManager::Instance().CustomBGInfo();
    // An imported background may no longer have its picture; the question then uses another text,
    // but the room can still be loaded.
    const bool lostItsPhoto = room->IsCustomBG && !photos.GetCustomBGSprite(room->BGItemIndex);
    Notice::Ask(List(), lostItsPhoto ? "SAVE_MESSAGE_LOADING2" : "SAVE_MSG_LOADING",
                [index] { LoadDecoration(index); });
}

void DecorationThumbnailItemUI::LoadDecoration(int index) {
    // Looked up again, because the room may be gone by the time she answers.
    if (const DecorationInfoData* room = Rooms().GetDecorationInfo(index)) Room::Restore(*room);
}

void DecorationThumbnailItemUI::OnClickDelete() {
    // The index is copied out of the slot, so the answer concerns the room that was tapped even if
    // the slot has been rebound.
    Notice::Ask(List(), "DECORATION_DATA_DELETE", [index = _currentInfo.DecorationDataIndex] { DeleteRoom(index); });
}

}  // namespace Vorn
