/*
 * Brings the player's pictures into the background editor and removes stored ones. Both paths
 * start from the list panel: an import closes it once a picture is ready, while a deletion keeps
 * it open and reloads the large grid.
 */
#include "game/lists/items/ImportedBackgrounds.h"

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "game/capture/GalleryPickerUtility.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/items/ThumbnailBigScrollController.h"
#include "game/room/DecorationBGController.h"
#include "game/room/photo/CustomBGController.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn::ImportedBackgrounds {
namespace {

void OpenEditor(const Bitmap& picture, int /*width*/, int /*height*/) {
    Asset<Sprite> sprite = Sprite::FromBitmap(picture);
    // A picture that gives no sprite leaves the panel open and the editor closed.
    if (!sprite) return;
    ThumbnailUI::Instance()->CloseThumbnailUI();
    CustomBGController::Instance()->OpenController(OffLineDataManager::Instance().CustomBGInfo().GetNextMinIndex(),
                                                   std::move(sprite));
}

void DeleteNow(int index) {
    const auto change = [index](auto& backgrounds) { backgrounds.DeleteCustomBGData(index); };
    // A change that fails leaves both the room and the list untouched.
    if (!Notice::TryChange<LocalCustomBGData>(change)) return;
    DecorationBGController& background = *DecorationBGController::Instance();
    // The index alone is not enough, since a catalogue background can have the same number as an
    // imported one.
    if (background.IsCustomBG() && background.BGItemIndex() == index) background.InitBG();
    ThumbnailBigScrollController::Instance()->LoadData(ThumbnailType::BG, GlobalValueUtility::IsMissionState());
}

}  // namespace

void Import() {
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::bgimport_btn_pic);
    const auto failed = [](const std::string& error) { MessageBoxUtility::MessageBoxConfirm(error); };
    GalleryPickerUtility::OpenGallery(OwnedBy(ThumbnailUI::Instance(), &OpenEditor), failed, {});
}

void Delete(int index) {
    Notice::Ask(ThumbnailUI::Instance(), "MAIN_BG_MSG_DELETE", [index] { DeleteNow(index); });
}

}  // namespace Vorn::ImportedBackgrounds
