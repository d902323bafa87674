/*
 * Runs the screen on which a photo is fitted into a custom background, from opening to saving.
 * Opening stores the slot index, hands over the photo, shows the screen and loads the palette.
 * While it is open, each update checks whether the photo hides the backdrop and switches the paint
 * button to match. Cancelling and saving both end in CloseController, which undoes what opening
 * did.
 */
#include "game/room/photo/CustomBGController.h"

#include <algorithm>

#include "data/saves/OffLineDataManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/capture/CaptureScreenShotUtility.h"
#include "game/menu/MainIconUI.h"
#include "game/room/DecorationBGController.h"
#include "game/room/photo/BGColorScrollController.h"
#include "game/room/photo/CustomBGMoveAndScaleController.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

void CustomBGController::Describe(Type<CustomBGController>& type) {
    using Self = CustomBGController;
    type.Base<PopUp>()
        .Field("_captureCustomBGGroup", &Self::_captureCustomBGGroup)
        .Field("_customBGController", &Self::_customBGController)
        .Field("_defaultBG", &Self::_defaultBG)
        .Field("_bgColorScrollController", &Self::_bgColorScrollController)
        .Field("_colorChangeButton", &Self::_colorChangeButton)
        .Field("_colorChangeButtonIcon", &Self::_colorChangeButtonIcon)
        .Field("_iconEnableSprite", &Self::_iconEnableSprite)
        .Field("_iconDisableSprite", &Self::_iconDisableSprite)
        .Method("OnClickSaveCustomBGBtn", &Self::OnClickSaveCustomBGBtn)
        .Method("OnClickBackBtn", &Self::OnClickBackBtn)
        .Method("OnClickPaintBtn", &Self::OnClickPaintBtn);
}

void CustomBGController::OnInstanceCreated() { Show(false); }

void CustomBGController::Show(bool show) {
    _uiGroup->SetActive(show);
    _captureCustomBGGroup->SetActive(show);
    _colorChangeButton->Object().SetActive(show);
}

void CustomBGController::OpenController(int custimBGIndex, Asset<Sprite> customBG) {
    _customBGIndex = custimBGIndex;
    AddPopUpIInterface();
    // Starts from an enabled button, whatever state the last photo left; the next update corrects
    // it.
    ChangePaintButtonState(false);
    _customBGController->SetCustomBG(std::move(customBG));
    Show(true);
    _bgColorScrollController->LoadData();
    MainIconUI::Instance()->EnableUI(false);
}

void CustomBGController::CloseController() {
    RemovePopUpIInterface();
    // The palette has its own objects, so hiding this screen's groups is not relied on to close
    // it.
    _bgColorScrollController->ActiveController(false);
    _customBGController->SetCustomBG(nullptr);  // A photo can be very large.
    Show(false);
    MainIconUI::Instance()->EnableUI(true);
}

void CustomBGController::OnUpdate() {
    if (!IsOpen()) return;
    const Rect photo = _customBGController->WolrdRect();
    // Paint would be invisible once the photo covers all four corners of the backdrop. If the
    // backdrop spans x from -4 to 4, a photo from -5 to 5 that is also tall enough covers it;
    // moved right by 2 it starts at -3, the left corners show, and the button works again.
    ChangePaintButtonState(std::ranges::all_of(_defaultBG->Rectangle().WorldCorners(),
                                               [&photo](Vec3 corner) { return photo.Contains(corner); }));
}

void CustomBGController::ChangePaintButtonState(bool isCovered) {
    // This runs at each update, so the button and icon are touched just when the state flips. The
    // exchange stores the new state and compares the old one in a single step.
    if (std::exchange(_prevPaintButtonState, isCovered) == isCovered) return;
    _colorChangeButton->SetInteractable(!isCovered);
    _colorChangeButtonIcon->SetSprite(isCovered ? _iconDisableSprite : _iconEnableSprite);
}

void CustomBGController::OnClickPaintBtn() { _bgColorScrollController->ActiveController(true); }

void CustomBGController::OnClickBackBtn() {
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::bgimport_btn_pic_cancel);
    CloseController();
}

void CustomBGController::OnClickSaveCustomBGBtn() {
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::bgimport_btn_pic_save);
    // Copied, so the callbacks keep the slot that was saved even if the member changes before they
    // run.
    const int index = _customBGIndex;
    // Captures the index alone and so does not depend on this screen. The report uses the screen
    // and is therefore tied to it through OwnedBy.
    const auto store = [index] {
        return OffLineDataManager::Instance().TryChange<LocalCustomBGData>(
            [index](auto& backgrounds) { backgrounds.AddCustomBGData(index); });
    };
    const auto report = [this, index](bool success, const std::string& error) {
        if (success) {
            // The background is applied on success, so a failed save leaves the room's choice
            // untouched here.
            DecorationBGController::Instance()->SetBG(index, true);
        } else {
            Notice::SaveFailed(error);
        }
        // Closes after a failure too, which drops the photo; another try has to open the screen
        // again.
        CloseController();
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalCustomBG(index, OwnedBy(this, report), store);
}

}  // namespace Vorn
