/*
 * Checks the mapping between window units, framebuffer pixels and the game's screen, whose y runs
 * upwards.
 */
#include <gtest/gtest.h>

#include "platform/desktop/window/ScreenFit.h"

namespace Vorn {
namespace {

TEST(ScreenFit, MapsAWideWindowWithTwoPixelsToTheUnit) {
    // The scale is 640 / 1280 = 0.5, so the picture is 360 pixels wide with bars of (2000 - 360) /
    // 2 = 820, or 410 window units.
    const ScreenFit fit{.screen = {720, 1280}, .window = {1000, 320}, .pixels = {2000, 640}};
    EXPECT_EQ(fit.Viewport(), (Rect{820, 0, 360, 640}));
    EXPECT_EQ(fit.ToScreen({410, 0}), Vec2(0, 1280));
    EXPECT_EQ(fit.ToScreen({545, 240}), Vec2(540, 320));
    EXPECT_EQ(fit.ToWindow({540, 320}), Vec2(545, 240));
}

}  // namespace
}  // namespace Vorn
