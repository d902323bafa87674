#include <functional>

#include "RenderTest.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/paint/DamageGrid.h"

namespace Vorn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(DamageGridTest, OnlyTheTilesWhosePaintingDiffersChange) {
    constexpr int T = DamageGrid::Tile;
    DamageGrid grid;
    const auto frame = [&grid](const std::function<void()>& paint) {
        grid.Begin({8 * T, 4 * T});
        paint();
        std::vector<Rect> changes = grid.Changes();
        grid.Keep();
        return changes;
    };
    const Rect whole{0, 0, 8 * T, 4 * T};
    const auto ground = [&] { grid.Add({0, 0}, {8 * T, 4 * T}, 1); };
    const auto square = [&](float x, std::uint64_t look) { grid.Add({x, 40}, {x + 20, 60}, look); };

    EXPECT_THAT(frame(ground), ElementsAre(whole)) << "nothing is kept yet";
    EXPECT_THAT(frame([&] { ground(), square(40, 2); }), ElementsAre(Rect{T, T, T, T}));
    EXPECT_THAT(frame([&] { ground(), square(40, 2); }), IsEmpty());
    EXPECT_THAT(frame([&] { ground(), square(40, 3); }), ElementsAre(Rect{T, T, T, T})) << "its look changed";
    // Moved across a tile's edge: the tile that it left and the one that it reached, which run together.
    EXPECT_THAT(frame([&] { ground(), square(70, 3); }), ElementsAre(Rect{T, T, 2 * T, T}));
    // Two things in the same place that change their order.
    EXPECT_THAT(frame([&] { ground(), square(70, 3), square(70, 4); }), ElementsAre(Rect{2 * T, T, T, T}));
    EXPECT_THAT(frame([&] { ground(), square(70, 4), square(70, 3); }), ElementsAre(Rect{2 * T, T, T, T}));
    // Columns of tiles that change together, far apart, stay apart.
    EXPECT_THAT(frame([&] {
                    ground(), square(70, 3), square(70, 4);
                    grid.Add({0, 0}, {10, 4 * T}, 5);
                    grid.Add({7 * T + 5, 0}, {8 * T, 4 * T}, 5);
                }),
                ElementsAre(Rect{0, 0, T, 4 * T}, Rect{7 * T, 0, T, 4 * T}, Rect{2 * T, T, T, T}));

    grid.Forget();
    EXPECT_THAT(frame(ground), ElementsAre(whole));
    grid.Begin({8 * T, 3 * T});
    EXPECT_THAT(grid.Changes(), ElementsAre(Rect{0, 0, 8 * T, 3 * T})) << "another size";
}

/// Paints whatever it is told, each frame.
class Sketch : public Drawable {
public:
    void FitTo(const Camera&, Int2) override {}
    void Draw(Painter& painter) override { paint(painter); }

    std::function<void(Painter&)> paint;
};

/// A screen of 256 x 256 pixels, which has 64 tiles.
class KeptScreenTest : public RenderTest {
protected:
    KeptScreenTest() {
        Screen::Instance().size = {256, 256};
        camera->Object().SetLocalPosition({128, 128, 0});
        camera->SetOrthographicSize(128);
    }

    /// Brings the kept screen up to date, and holds it against the same screen painted whole.
    static void ExpectKeptAsPaintedWhole(const char* after) {
        Rendering::DrawOffscreen();
        EXPECT_TRUE(Rendering::OffscreenPicture() == Rendering::PaintedWhole()) << after;
    }
};

TEST_F(KeptScreenTest, AScreenKeptFromFrameToFrameLooksAsOnePaintedWhole) {
    float x = 20, scroll = 0;
    Color tint{1, 0, 0};
    auto& sketch = SceneObject::Create("Sketch").AddComponent<Sketch>();
    sketch.paint = [&](Painter& painter) {
        const Quad ground = Quad::Of({0, 0, 256, 256}, {0.9F, 0.9F, 0.5F});
        painter.Draw(nullptr, Mat4(1), {&ground, 1});
        const Quad square = Quad::Of({x, 30, 50, 50}, tint.WithAlpha(0.6F));
        painter.Draw(nullptr, Mat4(1), {&square, 1});
        // A list in a round clip, whose rows slide under it.
        painter.PushClip(Mat4(1), {120, 100, 100, 120}, 12);
        for (int row = 0; row < 6; ++row) {
            const Quad cell = Quad::Of({125, 100 + scroll + 30.0F * row, 90, 25}, {0.2F, 0.4F, 0.1F * row});
            painter.Draw(nullptr, Mat4(1), {&cell, 1});
        }
        painter.PopClip();
    };

    ExpectKeptAsPaintedWhole("the first frame");
    EXPECT_FALSE(Rendering::DrawOffscreen()) << "nothing changed";
    for (const float to : {20.7F, 47.0F, 200.0F, 5.0F}) {
        x = to;
        ExpectKeptAsPaintedWhole("a square moved");
    }
    tint = {0, 0, 1};
    ExpectKeptAsPaintedWhole("a square changed its colour");
    for (const float to : {-3.5F, -17.0F, 40.0F}) {
        scroll = to;
        ExpectKeptAsPaintedWhole("the list scrolled");
    }
    sketch.Object().SetActive(false);
    ExpectKeptAsPaintedWhole("all went");
}

}  // namespace
}  // namespace Vorn
