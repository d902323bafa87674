#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"

namespace Vorn {

/// The white flash around a capture.
class CaptureAlphaAniUI final : public DontDestroyOnLoadObject<CaptureAlphaAniUI> {
public:
    static void Describe(Type<CaptureAlphaAniUI>& type);

    /// Whitens the screen with the shutter's sound, or clears it again, and then calls back.
    void CaptureAni(bool isStart, Action doneCallback = {});

private:
    void OnInstanceCreated() override { _captureAlphaImage->Object().SetActive(false); }

    Ref<Image> _captureAlphaImage;
    float _caprtureAniTime = 0.15F;
};

}  // namespace Vorn
