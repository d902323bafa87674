/*
 * Measures the editor's doll and the halo behind it on screens of three sizes, by what the camera
 * draws and where the controls lie. Set-up fixes the screen size and then plays on to the main
 * screen. Each test opens the editor with a tap, lets it settle, and holds bounds in screen
 * pixels, counted from the lower left, against the screen's own size.
 */
#include <fmt/core.h>

#include "engine/ui/canvas/ScreenPoints.h"
#include "game/capture/CameraShots.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

/// The editor's doll on screens of each shape.
class StageTest : public MainScreenTest, public testing::WithParamInterface<Int2> {
protected:
    void SetUp() override {
        // The size must be set before ReachMain, since the game is built from the options at its
        // first use.
        options.screenSize = GetParam();
        ReachMain();
    }

    /// What the doll covers, in screen pixels from the lower left, over a second of her motion.
    Rect DollBounds() {
        // It starts inside out, so the first opaque pixel sets both corners.
        Rect covered = Rect::Between(Vec2(1e9F), Vec2(-1e9F));
        for (int sample = 0; sample < 10; ++sample) {
            const Bitmap dolls = CameraShots::Whole({UICameraType::ObjectCamera}, GetParam()).value();
            for (int y = 0; y < dolls.Size().y; ++y) {
                for (int x = 0; x < dolls.Size().x; ++x) {
                    if (dolls.At(x, y).a == 0) continue;
                    // Bitmap rows count from the top, so y is turned over: on a screen 1280 high,
                    // row 0 becomes 1279, and its upper edge 1280.
                    const Vec2 pixel(x, GetParam().y - 1 - y);
                    covered = Rect::Between(glm::min(covered.Min(), pixel), glm::max(covered.Max(), pixel + 1.F));
                }
            }
            Play("wait 0.1");
        }
        return covered;
    }
};

TEST_P(StageTest, TheTallestHatStaysInSightAndClearOfTheControlsAndFillsATallScreen) {
    constexpr int UnicornSet = 1168, Jump = 112;
    Play(R"(tap @OnClickCharacterPlusBtn
            wait 0.2
            tap @OnClickChangeGenderBtn
            wait 0.2)");
    Editor().EquipParts(UnicornSet);
    Editor().ChangeMotion(Jump);
    Play("wait 0.5");

    const Rect doll = DollBounds();
    const float top = static_cast<float>(GetParam().y);
    EXPECT_LT(doll.Max().y, top) << "the hat reaches the top";
    // With the check above, this leaves a narrow band: on a screen 1280 high, the top must lie
    // between 1203.2 and 1280.
    EXPECT_GT(doll.Max().y, top * 0.94F) << "room is left empty above her";
    // The box joins all ten samples, so a control fails if it meets the box anywhere, even where
    // no part of her is drawn.
    for (const auto& control : View().controls) {
        EXPECT_FALSE(doll.Overlaps(ScreenPoints::Bounds(*control.object->Rectangle()))) << control.name;
    }
}

TEST_P(StageTest, TheHaloBehindHerStaysWithinTheScreensSides) {
    Play(R"(tap @OnClickCharacterPlusBtn
            wait 0.5)");
    const SceneObject& halo = *Editor().Object().Find("Back/Backdrop/Floor/Halo");
    ASSERT_TRUE(halo.IsActive());
    const Rect shown = ScreenPoints::Bounds(*halo.Rectangle());
    EXPECT_GE(shown.Min().x, -0.5F);
    EXPECT_LE(shown.Max().x, static_cast<float>(GetParam().x) + 0.5F);
    // On a screen 720 wide, the halo must be wider than 432 pixels.
    EXPECT_GT(shown.width, 0.6F * static_cast<float>(GetParam().x)) << "it shrank too far";
}

INSTANTIATE_TEST_SUITE_P(Screens, StageTest, testing::Values(Int2(720, 1280), Int2(1080, 2400), Int2(1536, 2048)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}  // namespace
}  // namespace Vorn
