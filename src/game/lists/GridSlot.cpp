#include "game/lists/GridSlot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "framework/util/CommonUtility.h"

namespace Vorn {

namespace {

/// Thirds of the reference screen's width, whole ones only.
int WidthInThirds() {
    constexpr float Rounding = 0.01F;
    return static_cast<int>(std::floor(3 * CommonUtility::GetResolutionRatio() + Rounding));
}

}  // namespace

std::size_t GridSlot::Columns(std::size_t columns) { return columns * static_cast<std::size_t>(WidthInThirds()) / 3; }

float GridSlot::Growth(bool widened) {
    const float ratio = CommonUtility::GetResolutionRatio();
    return widened ? ratio * 3 / static_cast<float>(WidthInThirds()) : ratio;
}

Vec2 GridSlot::SquareSize(float baseWidth) const { return Vec2(baseWidth * Growth(_widened)); }

Vec2 GridSlot::ScreenShapedSize(float baseWidth) const {
    const Vec2 screen = Screen::Instance().size;
    const Vec2 shape = screen / std::max(screen.x, screen.y);
    // A wide screen widens the cells, but a row may not grow at all, so the height stays as on the reference screen.
    return shape * std::min(SquareSize(baseWidth).x / shape.x, baseWidth / shape.y);
}

}  // namespace Vorn
