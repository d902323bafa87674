#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"

namespace Vorn {

/// The bars around the game's picture.
class LetterBox final : public DontDestroyOnLoadObject<LetterBox> {
public:
    static void Describe(Type<LetterBox>& type);

    /// The top bar has the banner's colour while that is shown, and is black otherwise.
    void EnableBannerBG(bool enable);
    /// Has no effect: the bars follow the screen by their anchors.
    void CheckResolution() {}

private:
    void OnInstanceCreated() override { _bannerBGImage->Object().SetActive(false); }

    Ref<Image> _bannerBGImage;
    Ref<Image> _letterBoxTopImage;
};

}  // namespace Vorn
