/*
 * Turns a target's size in pixels into the pixels that one canvas unit takes, by one of three
 * rules.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/canvas/Canvas.h"

namespace Vorn {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("reference", &CanvasScaler::_reference)
        .Field("mode", &CanvasScaler::_mode)
        .Field("match", &CanvasScaler::_match);
}

void CanvasScaler::SetMatch(ScreenMatchMode mode, float matchWidthOrHeight) {
    _mode = mode;
    _match = matchWidthOrHeight;
    if (auto* canvas = GetComponent<Canvas>()) canvas->LayOut(Screen::Instance().size);
}

float CanvasScaler::ScaleFactor(Vec2 targetSize) const {
    const Vec2 ratio = targetSize / _reference;
    if (_mode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (_mode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // On a 1440 x 1920 target with a 720 x 1280 reference the ratios are 2 and 1.5: Expand gives
    // 1.5, Shrink 2, and a match of 0.5 their geometric mean, about 1.73.
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

}  // namespace Vorn
