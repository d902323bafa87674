/*
 * Moves a rectangle from one point to another again and again, changing its width on the way.
 * OnCreate works out the ends and the curve once. OnUpdate then derives everything from the real
 * clock, so no progress is stored between frames.
 */
#include "framework/ui/animation/LevelupGaugeAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Vorn {

void LevelupGaugeAnimation::Describe(Type<LevelupGaugeAnimation>& type) {
    using Self = LevelupGaugeAnimation;
    type.Field("_rectTransform", &Self::_rectTransform)
        .Field("_startPos", &Self::_startPos)
        .Field("_endPos", &Self::_endPos)
        .Field("_speed", &Self::_speed);
}

void LevelupGaugeAnimation::OnCreate() {
    if (!_rectTransform) _rectTransform = Object().Rectangle();
    // A rectangle 200 wide sweeps its x from -100 to 100 and is at most 100 wide.
    _endWidth = _rectTransform->Size().x / 2;
    _startPos.x = -_endWidth;
    _endPos.x = _endWidth;
    _widthCurve.keys = {{0, 0, -0.01961319F, 2.5F}, {0.4F, 1, 2.5F, -1.66667F}, {1, 0, -1.66667F, 0}};
}

void LevelupGaugeAnimation::OnUpdate() {
    const double sweeps = Time::RealNow() * _speed;
    // Only the fraction counts: 2.75 sweeps give 0.75.
    const auto t = static_cast<float>(sweeps - std::floor(sweeps));
    _rectTransform->Object().SetLocalPosition(glm::mix(_startPos, _endPos, t));
    _rectTransform->SetSize({_endWidth * std::clamp(_widthCurve.Evaluate(t), 0.0F, 1.0F), _rectTransform->Size().y});
}

}  // namespace Vorn
