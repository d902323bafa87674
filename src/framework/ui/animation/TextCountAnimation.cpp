/*
 * Runs a label from its previous number to a new one while a curve swells its scale. SetCount
 * starts a tween that calls ShowProgress, and UpdateEnd settles number and scale, whether the
 * tween finished, was cut short or was not needed.
 */
#include "framework/ui/animation/TextCountAnimation.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "framework/extensions/TextExtensions.h"

namespace Vorn {

void TextCountAnimation::Describe(Type<TextCountAnimation>& type) {
    using Self = TextCountAnimation;
    type.Field("_animationText", &Self::_animationText)
        .Field("_sclaeCurve", &Self::_sclaeCurve)
        .Field("viewZero", &Self::viewZero)
        .Field("_useComma", &Self::_useComma)
        .Field("_usePlusMark", &Self::_usePlusMark)
        .Field("_animationTime", &Self::_animationTime)
        .Field("_scaleRate", &Self::_scaleRate)
        .Field("_valueChangeAnimation", &Self::_valueChangeAnimation);
}

void TextCountAnimation::OnCreate() {
    // Must come before Initialize, which ends in UpdateEnd and writes this scale back to the
    // label.
    if (_animationText) _orgScale = _animationText->Object().LocalScale();
    Initialize();
}

void TextCountAnimation::Initialize() {
    _currentValue = 0;
    UpdateEnd();
}

void TextCountAnimation::SetCount(int count) {
    if (!_animationText) return;
    // Settles a running count first, so that the new one starts from its target: set to 50 while
    // going from 10 to 20, it counts on from 20.
    if (_updateTween) UpdateEnd();
    _currentValue = count;
    if (_animationTime <= 0 || count == _prevValue || !_valueChangeAnimation) return UpdateEnd();
    _updateTween = Tweens::Value(this, 0.0F, 1.0F, _animationTime, [this](float t) { ShowProgress(t); });
    _updateTween.OnComplete([this] { UpdateEnd(); });
}

void TextCountAnimation::ShowProgress(float t) {
    // A double holds every int exactly. The cast drops the fraction: from 10 to 20, a t of 0.55
    // shows 15.
    SetCountText(static_cast<int>(std::lerp<double>(_prevValue, _currentValue, t)));
    const float swell = _sclaeCurve.Evaluate(t) * _scaleRate;
    _animationText->Object().SetLocalScale(_orgScale + Vec3(swell, swell, 0));
}

void TextCountAnimation::UpdateEnd() {
    _updateTween.Cancel();
    _prevValue = _currentValue;
    SetCountText(_currentValue);
    if (_animationText) _animationText->Object().SetLocalScale(_orgScale);
}

void TextCountAnimation::SetCountText(int count) {
    if (!_animationText) return;
    // Zero is shown as an empty label unless viewZero is set, and the plus mark goes on positive
    // numbers alone.
    const std::string text = count == 0 && !viewZero ? "" : TextExtensions::Grouped(count, _useComma ? "," : "");
    _animationText->SetText(_usePlusMark && count > 0 ? "+" + text : text);
}

}  // namespace Vorn
