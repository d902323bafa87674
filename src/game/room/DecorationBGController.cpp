/*
 * Chooses which of the room's background images is visible and keeps the index and kind of the
 * current background. SetBG looks up the picture, hands it to the image that fits, and lets Show
 * switch the layers; InitBG goes back to index 0 and the backdrop alone.
 */
#include "game/room/DecorationBGController.h"

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "engine/ui/graphics/Image.h"

namespace Vorn {

void DecorationBGController::Describe(Type<DecorationBGController>& type) {
    type.Field("_bgImage", &DecorationBGController::_bgImage)
        .Field("_customBgImage", &DecorationBGController::_customBgImage)
        .Field("_defaultBGImage", &DecorationBGController::_defaultBGImage)
        .Field("_missionGroup", &DecorationBGController::_missionGroup)
        .Field("_missionImage", &DecorationBGController::_missionImage);
}

void DecorationBGController::InitBG() {
    _itemIndex = 0;
    _isCustomBG = false;
    Show(Shown::Backdrop);
}

void DecorationBGController::SetBG(int itemIndex, bool isCustomBG) {
    // Stored before the picture is looked up, so the getters report the requested background even
    // when the lookup finds nothing.
    _itemIndex = itemIndex;
    _isCustomBG = isCustomBG;
    _missionGroup->SetActive(false);
    const Asset<Sprite> picture = isCustomBG
                                      ? OffLineDataManager::Instance().CustomBGInfo().GetCustomBGSprite(itemIndex)
                                      : DecorationItemUtility::GetBGSprite(itemIndex);
    if (!picture) return;

    // The custom kind is tested first, so a photo goes to its own image even in the mission state;
    // that state only redirects catalogue pictures.
    if (isCustomBG) {
        _customBgImage->SetSprite(picture);
        Show(Shown::Custom);
    } else if (GlobalValueUtility::IsMissionState()) {
        _missionImage->SetSprite(picture);
        Show(Shown::Mission);
    } else {
        _bgImage->SetSprite(picture);
        Show(Shown::Catalogue);
    }
}

void DecorationBGController::Show(Shown shown) {
    // The default image stays enabled in every case. For Shown::Backdrop the three comparisons
    // below are all false, which leaves it alone.
    _defaultBGImage->SetEnabled(true);
    _bgImage->Object().SetActive(shown == Shown::Catalogue);
    _missionGroup->SetActive(shown == Shown::Mission);
    _customBgImage->SetEnabled(shown == Shown::Custom);
}

}  // namespace Vorn
