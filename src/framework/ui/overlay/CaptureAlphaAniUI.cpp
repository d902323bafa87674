/*
 * Fades a full image in or out around a capture and calls back when the fade has ended.
 */
#include "framework/ui/overlay/CaptureAlphaAniUI.h"

#include "engine/tween/Tweens.h"

namespace Vorn {

void CaptureAlphaAniUI::Describe(Type<CaptureAlphaAniUI>& type) {
    type.Field("_captureAlphaImage", &CaptureAlphaAniUI::_captureAlphaImage)
        .Field("_caprtureAniTime", &CaptureAlphaAniUI::_caprtureAniTime);
}

void CaptureAlphaAniUI::CaptureAni(bool isStart, Action doneCallback) {
    SceneObject& flash = _captureAlphaImage->Object();
    if (isStart) {
        // Made clear before it is activated, so that the fade starts from nothing.
        _captureAlphaImage->SetColor(Color::White().WithAlpha(0));
        flash.SetActive(true);
        PlaySound(FXSound::Capture);
    }
    Tweens::Alpha(flash, isStart ? 1 : 0, _caprtureAniTime)
        .OnComplete([&flash, isStart, done = std::move(doneCallback)] {
            // The image stays active after whitening, ready for the clearing call, and is switched
            // off after that one.
            flash.SetActive(isStart);
            if (done) done();
        });
}

}  // namespace Vorn
