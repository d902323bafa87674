#pragma once

#include "framework/ui/tween/BaseTween.h"

namespace Vorn {

/// Fades its object from opaque to transparent, unless the scene data says otherwise.
class TweenAlpha final : public _base_tween {
public:
    TweenAlpha() { Reset(); }

    void Reset() override {
        _base_tween::Reset();
        session.type = TweenType::ColorAlpha;
        session.fromColor = Color::Black();
        session.toColor = Color::Clear();
    }
};

}  // namespace Vorn
