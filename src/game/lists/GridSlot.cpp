#include "game/lists/GridSlot.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "framework/util/CommonUtility.h"

namespace Vorn {

Vec2 GridSlot::SquareSize(float baseWidth) { return Vec2(baseWidth * CommonUtility::GetResolutionRatio()); }

Vec2 GridSlot::ScreenShapedSize(float baseWidth) {
    const Vec2 screen = Screen::Instance().size;
    return SquareSize(baseWidth) * screen / std::max(screen.x, screen.y);
}

}  // namespace Vorn
