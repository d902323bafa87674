#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// A number that counts to each new value, swelling as it goes. Without a label it does nothing.
class TextCountAnimation final : public CommonBehaviour {
public:
    static void Describe(Type<TextCountAnimation>& type);

    /// Shows 0.
    void Initialize();
    /// Counts on from the last value that was set.
    void SetCount(int count);
    /// Only writes the number.
    void SetCountText(int count);
    /// Ends the count on its value.
    void UpdateEnd();
    int CurrentValue() const { return _currentValue; }

private:
    void OnCreate() override;
    void ShowProgress(float t);

    Ref<Text> _animationText;
    AnimationCurve _sclaeCurve;
    bool viewZero = false;
    bool _useComma = false;
    bool _usePlusMark = false;
    float _animationTime = 0.5F;
    float _scaleRate = 1.2F;
    bool _valueChangeAnimation = true;

    int _currentValue = 0;
    int _prevValue = 0;
    Vec3 _orgScale{1};
    Tween _updateTween;
};

}  // namespace Vorn
