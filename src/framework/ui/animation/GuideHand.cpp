/*
 * Flips through a list of sprites on one image, half a second a picture, from enabling until
 * disabling.
 */
#include "framework/ui/animation/GuideHand.h"

#include "engine/render/sprite/Sprite.h"
#include "engine/tween/Tweens.h"

namespace Vorn {

void GuideHand::Describe(Type<GuideHand>& type) {
    type.Field("_handSprite", &GuideHand::_handSprite).Field("_handImage", &GuideHand::_handImage);
}

void GuideHand::OnEnable() {
    constexpr float SecondsPerPicture = 0.5F;
    // An empty list has no front picture, so the image is left as it is.
    if (_handSprite.empty()) return;
    _handImage->SetSprite(_handSprite.front());
    _handTouchCor = Tweens::FlipBook(*_handImage, _handSprite, SecondsPerPicture);
}

}  // namespace Vorn
