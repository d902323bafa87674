/*
 * SVG drawings are written into a temporary folder, baked, and read back as PNG files, pixel by
 * pixel or through their header texts. Draw wraps a body in an svg element, Run bakes the whole
 * folder, and Picture and Texts look at the outcome, so a test has to draw and run before it
 * reads. Sizes in pixels are the drawing's sizes times its data-density.
 */
#include <gmock/gmock.h>

#include "bake/core/BakeFiles.h"
#include "bake/core/Baker.h"
#include "bake/picture/PictureKind.h"
#include "engine/image/Png.h"
#include "support/TempFolder.h"

namespace Vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PictureTest : public testing::Test {
protected:
    /// The body starts on the file's second line.
    void Draw(const std::string& path, const std::string& attributes, const std::string& body) const {
        // The namespaces are declared here so that bodies can use xi:include. Writing to the same
        // path again replaces the drawing, which the tests with several rounds rely on.
        folder.Write("assets/pictures/" + path,
                     "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xi='http://www.w3.org/2001/XInclude' " +
                         attributes + ">\n" + body + "\n</svg>");
    }
    BakeReport Run() const { return Bake({PictureKind()}, {.folders = {folder / "assets", folder / "share"}}); }
    std::string Bytes(const std::string& path) const { return BakeFiles::Read(folder / "share/resources" / path); }
    Bitmap Picture(const std::string& path) const { return Png::Decode(Bytes(path), path); }
    Png::Texts Texts(const std::string& path) const { return Png::ReadHeader(Bytes(path), path).texts; }

    static constexpr Pixel Red{255, 0, 0, 255};
    static constexpr Pixel Blue{0, 0, 255, 255};
    TempFolder folder;
};

TEST_F(PictureTest, KeepsStraightAlphaDensityAndBorder) {
    Draw("UI/card.svg", "width='10' height='6' data-density='1.5' data-border='1 2 3 4'",
         "<rect width='10' height='2' fill='red' opacity='0.2'/>");
    ASSERT_THAT(Run().errors, ElementsAre());
    const Bitmap card = Picture("UI/card.png");
    // 10 * 1.5 = 15 and 6 * 1.5 = 9. The rect is 2 high and so fills rows 0 to 2, which leaves row
    // 3 clear.
    EXPECT_EQ(card.Size(), Int2(15, 9));
    // Opacity 0.2 gives an alpha of 0.2 * 255 = 51, while red stays at 255. With premultiplied
    // alpha red would be 51 as well.
    EXPECT_EQ(card.At(14, 2), (Pixel{255, 0, 0, 51}));
    EXPECT_EQ(card.At(14, 3).a, 0);
    EXPECT_EQ(Texts("UI/card.png"), (Png::Texts{{"Density", "1.5"}, {"Border", "1 2 3 4"}}));
}

TEST_F(PictureTest, EachCellOfASheetIsDrawnAloneWithTheSheetsStyle) {
    // Cell b lies within the bounds of cell a, so a crop of the whole sheet would show blue in a.
    // Cell a takes its red and its density of 3 from the sheet, while b sets both for itself.
    Draw("UI/kit.sheet.svg", "width='20' height='20' fill='red' data-density='3'",
         "<svg id='a' x='8' y='4' width='4' height='4'><rect width='2' height='2'/></svg>"
         "<svg id='b' x='10' y='6' width='2' height='2' data-density='1'><rect width='2' height='2' "
         "fill='blue'/></svg>");
    ASSERT_THAT(Run().errors, ElementsAre());
    // Cell a is 4 * 3 = 12 pixels wide, and its rect 2 * 3 = 6. The rest must stay clear.
    Bitmap expected({12, 12});
    expected.Paste(Bitmap({6, 6}, Red), {0, 0});
    EXPECT_EQ(Picture("UI/a.png"), expected);
    EXPECT_EQ(Picture("UI/b.png"), Bitmap({2, 2}, Blue));
    // Just the two cells are written, with no picture of the sheet as a whole.
    EXPECT_EQ(BakeFiles::List(folder / "share/resources").size(), 2u);
}

TEST_F(PictureTest, ABackgroundAndItsThumbnailFollowTheFileTheyInclude) {
    Draw("Textures/DecorationItemBG/park.svg", "width='720' height='1280' data-density='0.1'",
         "<defs><xi:include href='_props.svg'/></defs><use href='#sky'/>");
    // The second round changes only the included file. park.svg stays as it is, so a bake that
    // looked at that file alone would keep the red pictures.
    for (const auto& [name, pixel] : {std::pair{"red", Red}, {"blue", Blue}}) {
        Draw("Textures/DecorationItemBG/_props.svg", "",
             std::string("<rect id='sky' width='720' height='1020' fill='") + name + "'/>");
        ASSERT_THAT(Run().errors, ElementsAre());
        EXPECT_EQ(Picture("Textures/DecorationItemBG/park.png").At(0, 0), pixel);
        // The thumbnail is 256 by 360 although the picture itself is only 72 by 128 at this
        // density. Scaled to a width of 256, the 1020 painted rows come to about 362, enough to
        // fill it with one colour.
        EXPECT_EQ(Picture("Textures/DecorationItemBGThumbnail/park.png"), Bitmap({256, 360}, pixel));
    }
}

TEST_F(PictureTest, AFaultNamesTheFileAndLine) {
    const struct {
        const char* attributes;
        const char* body;
        const char* error;
    } cases[] = {
        {"width='8' height='8'", "\n<g></path>", "bad.svg:3: "},
        {"width='8' height='8'", "<use href='#typo'/>", "bad.svg:2: there is no #typo"},
        {"width='8' height='8'", "\n\n<rect fill='url(#typo)'/>", "bad.svg:4: there is no #typo"},
        {"width='8' height='8'", "<svg id='cell' width='4'/>", "bad.svg:2: width, height"},
        {"width='100%' height='8'", "", "bad.svg:1: width must be a plain number"},
        {"width='8' height='8' data-border='1 2 3'", "", "bad.svg:1: data-border"},
        {"width='8' height='8' data-border='5 0 5 0'", "", "bad.svg:1: data-border"},
        {"width='9000' height='8'", "", "bad.svg: a picture's sides"},
    };
    // Each round overwrites bad.svg and expects exactly one error, so one fault may not set off a
    // second message.
    for (const auto& test : cases) {
        Draw("bad.svg", test.attributes, test.body);
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(test.error)));
    }
}

}  // namespace
}  // namespace Vorn
