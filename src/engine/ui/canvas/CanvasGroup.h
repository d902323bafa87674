#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Fades the graphics on and below its object, and can let touches pass through them all.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

private:
    float _alpha = 1;
    bool _blocksTouches = true;
};

}  // namespace Vorn
