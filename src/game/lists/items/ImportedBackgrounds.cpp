#include "game/lists/items/ImportedBackgrounds.h"

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "game/capture/GalleryPickerUtility.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/items/ThumbnailBigScrollController.h"
#include "game/room/DecorationBGController.h"
#include "game/room/photo/CustomBGController.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn::ImportedBackgrounds {
namespace {

void OpenEditor(const Bitmap& picture, int /*width*/, int /*height*/) {
    Asset<Sprite> sprite = Sprite::FromBitmap(picture);
    if (!sprite) return;
    ThumbnailUI::Instance()->CloseThumbnailUI();
    CustomBGController::Instance()->OpenController(OffLineDataManager::Instance().CustomBGInfo().GetNextMinIndex(),
                                                   std::move(sprite));
}

void DeleteNow(int index) {
    if (!OffLineDataManager::Instance().TryChange<LocalCustomBGData>(
            [index](auto& backgrounds) { backgrounds.DeleteCustomBGData(index); })) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("SAVE_FAILED"));
        return;
    }
    DecorationBGController& background = *DecorationBGController::Instance();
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
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("MAIN_BG_MSG_DELETE"),
                                               OwnedBy(ThumbnailUI::Instance(), [index] { DeleteNow(index); }));
}

}  // namespace Vorn::ImportedBackgrounds
