#pragma once

#include "framework/popups/PopUp.h"

namespace Vorn {

/// The screen that clears the menu away so that the room can be photographed, for the album or to be shared.
class ScreenShotUI final : public PopUp {
public:
    static void Describe(Type<ScreenShotUI>& type);

    void AppearAction();
    /// Brings back the menu and the list of characters.
    void DisAppearAction();
    void ClosePopUp(bool) override { DisAppearAction(); }

    void OnClickBG() { DisAppearAction(); }
    void OnClickScreenShotPicture();
    void OnClickScreenShotAndShare();
    void OnClickInstargram();
    void OnClickTwitter();

    void ScreenShotCapture();
    void ScreenShotCaptureAndShare();

private:
    void OnCreate() override { _uiGroup->SetActive(false); }
};

}  // namespace Vorn
