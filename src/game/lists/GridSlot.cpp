#include "game/lists/GridSlot.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "framework/util/CommonUtility.h"

namespace Vorn {

float GridSlot::Growth() { return CommonUtility::GetResolutionRatio(); }

Vec2 GridSlot::SquareSize(float baseWidth) { return Vec2(baseWidth * Growth()); }

Vec2 GridSlot::ScreenShapedSize(float baseWidth) {
    const Vec2 screen = Screen::Instance().size;
    const Vec2 shape = screen / std::max(screen.x, screen.y);
    // A wide screen widens the cells, but a row may not grow at all, so the height stays as on the reference screen.
    return shape * std::min(SquareSize(baseWidth).x / shape.x, baseWidth / shape.y);
}

}  // namespace Vorn
