#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// A pointing hand that taps for as long as it is shown.
class GuideHand final : public CommonBehaviour {
public:
    static void Describe(Type<GuideHand>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _handTouchCor.Cancel(); }

    std::vector<Asset<Sprite>> _handSprite;
    Ref<Image> _handImage;
    Tween _handTouchCor;
};

}  // namespace Vorn
