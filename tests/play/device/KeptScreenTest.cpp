#include "data/tables/lookups/LanguageUtility.h"
#include "engine/render/Rendering.h"
#include "engine/scene/World.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

/// The window keeps its screen as a picture and paints again only the tiles that a frame changes. Here each frame does
/// so as a window's would, and the kept screen is held against the same frame painted whole.
class KeptScreenTest : public MainScreenTest {
protected:
    void SetUp() override {
        ReachRoom();
        Game().frameRunner = [](float seconds) { World::Instance().Step(seconds, [] { Rendering::DrawOffscreen(); }); };
    }
    void TearDown() override { Game().frameRunner = nullptr; }

    void ExpectKeptAsPaintedWhole(std::string_view after,
                                  std::source_location where = std::source_location::current()) {
        Rendering::DrawOffscreen();
        const Bitmap kept = Rendering::OffscreenPicture();
        const Bitmap whole = Rendering::PaintedWhole();
        ASSERT_EQ(kept.Size(), whole.Size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < kept.Pixels().size(); ++i) differ += kept.Pixels()[i] != whole.Pixels()[i];
        EXPECT_EQ(differ, 0U) << after << ", at line " << where.line();
    }
};

TEST_F(KeptScreenTest, WhatMovesIsPaintedAgainAndNothingShowsStale) {
    Tap("Character1");
    Tap("Character2");
    Place("Decoration_3D", Kitten);
    Place("Decoration_2D", Heart);
    Play("wait 1");
    ExpectKeptAsPaintedWhole("the dolls stood in their idle motions");

    DragBy(*Thing(0).Object(), {90, -140});
    ExpectKeptAsPaintedWhole("a doll was dragged");
    DragBy(Flat(0).Object(), {-120, 60});
    ExpectKeptAsPaintedWhole("a sticker was dragged");

    OpenCategory("Decoration_2D");
    Play("drag 360 1250 360 1050\nframes 3");
    ExpectKeptAsPaintedWhole("the list was flung and is still moving");
    Play("wait 2");
    ExpectKeptAsPaintedWhole("the list came to rest");

    Play(fmt::format("until @OnClickOptionBtn\ntap @OnClickOptionBtn\nwait 0.5\ntap Language\ntap {}\nwait 0.5",
                     EnumName(LanguageType::Korean)));
    ExpectKeptAsPaintedWhole("the language was asked for");
    Play("tap @ClickConfirmBtn\nuntil @OnClickCharacterBtn\nwait 1");
    ExpectKeptAsPaintedWhole("the language changed");
}

}  // namespace
}  // namespace Vorn
