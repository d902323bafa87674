/*
 * Clears the menu's icons away for a photograph, brings them back, and starts the captures.
 * AppearAction and DisAppearAction mirror each other, so whatever one hides or registers the other
 * has to restore. The two capture buttons log an event and then either save straight to the album
 * or write a temporary file that PictureSharing saves and shares.
 */
#include "game/capture/ScreenShotUI.h"

#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "framework/ui/overlay/TossMessage.h"
#include "game/capture/CaptureScreenShotUtility.h"
#include "game/capture/PictureSharing.h"
#include "game/lists/ThumbnailUI.h"
#include "game/menu/BottomIconScrollController.h"
#include "game/menu/MainIconUI.h"
#include "game/popups/ReviewPop.h"
#include "platform/Device.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

using FirebaseLogEvnet::FirebaseEventLog;
using LanguageUtility::GetDescription;

void ScreenShotUI::Describe(Type<ScreenShotUI>& type) {
    type.Base<PopUp>()
        .Method("OnClickBG", &ScreenShotUI::OnClickBG)
        .Method("OnClickScreenShotPicture", &ScreenShotUI::OnClickScreenShotPicture)
        .Method("OnClickScreenShotAndShare", &ScreenShotUI::OnClickScreenShotAndShare)
        .Method("OnClickInstargram", &ScreenShotUI::OnClickInstargram)
        .Method("OnClickTwitter", &ScreenShotUI::OnClickTwitter);
}

void ScreenShotUI::AppearAction() {
    _uiGroup->SetActive(true);
    MainIconUI::Instance()->SetDefaultIconEnable(false);
    MainIconUI::Instance()->SetEnableTopIcon(false);
    BottomIconScrollController::Instance()->DisAppearAction();
    AddPopUpIInterface();
}

void ScreenShotUI::DisAppearAction() {
    _uiGroup->SetActive(false);
    MainIconUI::Instance()->SetDefaultIconEnable(true);
    MainIconUI::Instance()->SetEnableTopIcon(true);
    BottomIconScrollController::Instance()->AppearAction();
    // The one step with no counterpart in AppearAction.
    ThumbnailUI::Instance()->ShowCharacters();
    RemovePopUpIInterface();
}

void ScreenShotUI::OnClickScreenShotPicture() {
    // Logged before the capture starts, so the event counts presses and not pictures that were
    // kept.
    FirebaseEventLog(FirebaseEvent::main_cap_save);
    ScreenShotCapture();
}

void ScreenShotUI::OnClickScreenShotAndShare() {
    FirebaseEventLog(FirebaseEvent::main_cap_share);
    ScreenShotCaptureAndShare();
}

void ScreenShotUI::OnClickInstargram() {
    // The address is an entry of the text table, to be changed there and not here.
    Device::Instance().OpenAddress(GetDescription("SHARE_INSTARGRAM_URL"));
    FirebaseEventLog(FirebaseEvent::main_cap_instar);
}

void ScreenShotUI::OnClickTwitter() {
    Device::Instance().OpenAddress(GetDescription("SHARE_TWITTER_URL"));
    FirebaseEventLog(FirebaseEvent::main_cap_twitter);
}

void ScreenShotUI::ScreenShotCapture() {
    CaptureScreenShotUtility::CaptureScreenShotPicture(OwnedBy(this, [](bool success, const std::string&) {
        // Returning here skips both the toast and the review prompt.
        if (!success) return Notice::Tell("PICTURE_SAVE_FAILED");
        // The flash alone does not tell a child that the picture is kept, nor where.
        if (TossMessage* toast = TossMessage::Instance()) toast->SetTossMessage(GetDescription("PICTURE_SAVED"));
        // Reached only when the picture was kept, whether or not there was a toast to show it.
        ReviewPop::CheckReviewPop(ReviewPopCheckState::ScreenShot);
    }));
}

void ScreenShotUI::ScreenShotCaptureAndShare() {
    const auto share = [](bool success, const std::string& error) {
        if (!success) return Notice::SaveFailed(error);
        // The temporary file may be read only after the capture reports success; any earlier it
        // could still hold the previous picture, or none.
        PictureSharing::SaveAndShare(PictureFiles::GetTempFilePath());
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalTemp(OwnedBy(this, share), true, true, false);
}

}  // namespace Vorn
