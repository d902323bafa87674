/*
 * Switches the banner background on or off and, in the same call, gives the top bar the colour
 * that goes with it.
 */
#include "framework/ui/overlay/LetterBox.h"

namespace Vorn {

void LetterBox::Describe(Type<LetterBox>& type) {
    type.Field("_bannerBGImage", &LetterBox::_bannerBGImage)
        .Field("_letterBoxTopImage", &LetterBox::_letterBoxTopImage);
}

void LetterBox::EnableBannerBG(bool enable) {
    _bannerBGImage->Object().SetActive(enable);
    _letterBoxTopImage->SetColor(enable ? _bannerBGImage->GetColor() : Color::Black());
}

}  // namespace Vorn
