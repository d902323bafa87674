/*
 * Draws small canvases and judges them by the pixels of the captured picture, mostly at points
 * just inside and just outside an expected edge. The fixture writes two sprites whose colours tell
 * their parts apart, and its helpers turn picture coordinates, which run down from a corner, into
 * offsets from the middle with y up. Touch tests stand beside the drawing where both must agree on
 * what is in front. Whole pictures are compared where a change must, or must not, be visible.
 */
#include "engine/image/Png.h"
#include "engine/render/Rendering.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/GlyphAtlas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Vorn {
namespace {

constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

class CanvasDrawingTest : public UiTest {
protected:
    // Flag is red above and blue below, so a flipped or cropped picture shows. Frame is red around
    // a blue middle, and its border of 20 on each side travels inside the PNG as text.
    CanvasDrawingTest() {
        Bitmap flag({80, 40}, Red);
        flag.Paste(Bitmap({80, 20}, Blue), {0, 20});
        WriteResource("Flag.png", Png::Encode(flag));
        Bitmap frame({60, 60}, Red);
        frame.Paste(Bitmap({20, 20}, Blue), {20, 20});
        WriteResource("Frame.png", Png::Encode(frame, Png::Effort::Fast, {{"Border", "20 20 20 20"}}));
    }

    /// Counted from the middle, with y up.
    static Pixel At(const Bitmap& picture, Int2 offset) {
        return picture.At(picture.Width() / 2 + offset.x, picture.Height() / 2 - offset.y);
    }

    /// Around all that is not white, counted from the middle.
    static Rect Ink(const Bitmap& picture) {
        // Starts inside out, so that the first point found replaces both corners.
        Int2 min(9999), max(-9999);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.At(x, y) == White) continue;
                // Gives the pixel's lower left corner, and the 1 added below its upper right one.
                // In a picture of 640 by 640 the top right pixel runs from 319 to 320 both ways.
                const Int2 point(x - picture.Width() / 2, picture.Height() / 2 - 1 - y);
                min = glm::min(min, point);
                max = glm::max(max, point + 1);
            }
        }
        return Rect::Between(min, max);
    }
};

TEST_F(CanvasDrawingTest, Images) {
    // At 600 it reaches far beyond its parent of 200, so white at 105 can only come from clipping.
    const std::string red = "children: [{name: Y, rect: {size: 600}, components: {Image: {color: '#F00'}}}]";
    // X reaches 100 to each side, which is why 95 is inside and 105 outside. Mirrored, a fill of a
    // quarter covers x from 50 to 100; a fill of 0.4 from the top covers y from 20 to 100. Contain
    // shrinks the flag to 200 by 100, so it ends at y 50. Borders scaled by 9 would need 360 of
    // the 200 there are, so they shrink until they meet and no blue is left. Red at an alpha of
    // 0.2 over white leaves 255 * 0.8 = 204 of green and blue.
    const struct {
        std::string object;
        std::vector<std::pair<Int2, Pixel>> pixels;
    } cases[] = {
        {"components: {Image: {sprite: Flag}}", {{{95, 95}, Red}, {{0, -95}, Blue}, {{105, 0}, White}}},
        {"scale: [-1, 1, 0], components: {Image: {sprite: Flag, fillAmount: 0.25}}",
         {{{55, 50}, Red}, {{45, 50}, White}}},
        {"components: {Image: {sprite: Flag, fillAmount: 0.4, fillOrigin: Top}}", {{{0, 25}, Red}, {{0, 15}, White}}},
        {"components: {Image: {sprite: Flag, fit: Contain}}", {{{95, 45}, Red}, {{0, 55}, White}}},
        {"components: {Image: {sprite: Flag, fit: Cover}}", {{{95, 95}, Red}, {{105, 50}, White}}},
        {"components: {Image: {sprite: Frame}}", {{{85, 0}, Red}, {{0, -85}, Red}, {{70, 70}, Blue}}},
        {"components: {Image: {sprite: Frame, borderScale: 9}}", {{{50, 5}, Red}, {{95, 95}, Red}, {{105, 0}, White}}},
        {"components: {Mask: {radius: 60}}, " + red, {{{95, 0}, Red}, {{95, 95}, White}, {{105, 0}, White}}},
        {"components: {CanvasGroup: {alpha: 0.2}}, " + red, {{{0, 0}, {255, 204, 204, 255}}}},
        {"components: {Mask: {}}, children: [{name: Z, components: {Canvas: {overrideSorting: true, sortingOrder: "
         "1}}, " +
             red + "}]",
         {{{95, 95}, Red}, {{105, 0}, White}}},
    };
    for (const auto& [object, pixels] : cases) {
        SceneObject& canvas = Show(" [{name: X, rect: {size: 200}, " + object + "}]");
        const Bitmap picture = Rendering::CaptureScreen();
        for (const auto& [at, pixel] : pixels)
            EXPECT_EQ(At(picture, at), pixel) << object << " at " << at.x << ", " << at.y;
        canvas.Destroy();
    }
}

// Icon comes later and so lies in front, but the touch goes past it to Panel.
TEST_F(CanvasDrawingTest, IconsLetTouchesThroughAndPanelsDoNot) {
    Show(R"(
    - {name: Panel, components: {Image: {sprite: Frame}}}
    - {name: Icon, components: {Image: {sprite: Flag}}})");
    EXPECT_EQ(HitAt({}), "Panel");
}

// A lower z wins over the order of siblings: Red comes first in the list and would otherwise lie
// behind Blue.
TEST_F(CanvasDrawingTest, TheLowestThingOfARoomIsDrawnAndTouchedInFront) {
    Show(R"(
    - {name: Room, components: {DepthOrder: {}}, children: [
        {name: Red, position: [0, 0, -10], components: {Image: {color: '#F00'}}},
        {name: Blue, components: {Image: {color: '#00F'}}}]})");
    EXPECT_EQ(At(Rendering::CaptureScreen(), {}), Red);
    EXPECT_EQ(HitAt({}), "Red");

    // A renderer takes its turn like a graphic.
    Build("{name: Flag, scale: 100, components: {SpriteRenderer: {sprite: Flag}}}", &Named("Blue"));
    // The flag is blue at this point, so red here shows that Red still covers Blue together with
    // what hangs below it.
    EXPECT_EQ(At(Rendering::CaptureScreen(), {0, -10}), Red);
    Named("Blue").SetLocalPosition({0, 0, -20});
    const Bitmap picture = Rendering::CaptureScreen();
    // This red is the flag's upper half, drawn with its parent Blue. Further up, beyond the flag,
    // Blue itself shows.
    EXPECT_EQ(At(picture, {0, 10}), Red);
    EXPECT_EQ(At(picture, {0, 40}), Blue);
    EXPECT_EQ(HitAt({}), "Blue");
}

TEST_F(CanvasDrawingTest, ACaptureIsLaidOutForItsOwnSizeAndLeavesTheScreensLayout) {
    Show(" [{name: Corner, rect: {anchor: top-right, pivot: top-right}, components: {Image: {color: '#F00'}}}]");
    const Vec3 place = Named("Corner").WorldPosition();
    // The square ends at 270 + 50 = 320, half of 640, so it sits in the corner of the capture and
    // not in that of the screen.
    EXPECT_EQ(Ink(Rendering::Capture(Camera::All(), {640, 640})), (Rect{270, 270, 50, 50}));
    EXPECT_EQ(Named("Corner").WorldPosition(), place);
}

TEST_F(CanvasDrawingTest, TextIsAlignedInItsBoxAndNeverLeavesIt) {
    Show(" [{name: Label, rect: {size: [200, 100]}, components: {Text: {text: Hi, align: BottomRight}}}]");
    Rect ink = Ink(Rendering::CaptureScreen());
    // The box ends at 100 on the right and at -50 below; the tolerance leaves room for the space
    // around the letters.
    EXPECT_NEAR(ink.Max().x, 98, 3);
    EXPECT_NEAR(ink.y, -42, 3);

    The<Text>("Label").SetText(std::string(400, 'W'));
    ink = Ink(Rendering::CaptureScreen());
    EXPECT_GT(ink.height, 80);
    // Takes the farthest reach from the middle along each axis. The comparison holds only if
    // neither exceeds its limit, which is the box plus one pixel, and on failure it prints the
    // numbers.
    EXPECT_EQ(glm::max(-ink.Min(), ink.Max()), glm::min(glm::max(-ink.Min(), ink.Max()), Vec2(101, 51)));
}

TEST_F(CanvasDrawingTest, TextStaysCrispBetweenPixelsAndFollowsTheLanguage) {
    FontLibrary::Instance().SetLanguage("ja");
    Show(" [{name: Label, rect: {size: 300}, components: {Text: {text: 直骨, size: 60}}}]");
    const Bitmap japanese = Rendering::CaptureScreen();
    // A shift of less than half a pixel must not change a single pixel, so text is placed on whole
    // ones.
    Named("Label").SetLocalPosition({0.3F, -0.4F, 0});
    EXPECT_TRUE(Rendering::CaptureScreen() == japanese);
    // Both languages share the code points of these characters but write them differently. The
    // text is not set again, so the label has to notice the change by itself.
    FontLibrary::Instance().SetLanguage("zh-cn");
    EXPECT_FALSE(Rendering::CaptureScreen() == japanese);
}

TEST_F(CanvasDrawingTest, AScaleTweenMakesFewGlyphsAndAFullAtlasLosesNone) {
    Show(" [{name: Label, rect: {size: 700}, components: {Text: {text: W, size: 100}}}]");
    const auto draw = [] { return Rendering::Capture(Camera::All(), {360, 640}); };
    // Thirty scales from 0.7 to 0.99 may cost three glyphs at most, so neighbouring sizes have to
    // share one.
    for (int frame = 0; frame < 30; ++frame) {
        Named("Label").SetLocalScale(Vec3(0.7F + 0.01F * static_cast<float>(frame)));
        draw();
    }
    EXPECT_LE(GlyphAtlas::Instance().RasterizedCount(), 3);

    Text& label = The<Text>("Label");
    // Otherwise the box could decide the size of the letters instead of the loop below.
    label.SetBestFit(false);
    label.SetText("WMQ@\nGOHN");
    // Twenty sizes of eight different letters ask for 160 large glyphs. Each size is drawn twice,
    // because a glyph lost while making room would make the two pictures differ.
    for (float size = 500; size > 420; size -= 4) {
        label.Object().SetLocalScale(Vec3(1));
        label.SetFontSize(size);
        const Bitmap first = draw();
        ASSERT_TRUE(first == draw()) << size;
    }
}

}  // namespace
}  // namespace Vorn
