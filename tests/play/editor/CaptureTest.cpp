/*
 * Checks the size and content of each kind of picture the game takes, at three screen shapes. Most
 * tests lay a card of plain colours over the main screen, one colour for each camera's canvas, so
 * that a single pixel tells which cameras took part. A capture runs on after the call that starts
 * it; the tests therefore let the game play for half a second before they read the file or the
 * bitmap. The last test takes a real character's picture through the editor instead.
 */
#include <algorithm>

#include "data/saves/pictures/PictureFiles.h"
#include "engine/core/Yaml.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "game/capture/CaptureScreenShotUtility.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

namespace Capture = CaptureScreenShotUtility;

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

/// A red room, a blue frame in it whose upper left quarter is green, a black sticker, and a white menu on top.
constexpr const char* TestCard = R"(
name: TestCard
children:
  - template: Canvas
    components: {Canvas: {sortingOrder: 999}, CanvasCamera: {_cameraType: DefaultCamera}}
    children: [{name: Room, rect: {anchor: stretch}, components: {Image: {color: "#FF0000"}}}]
  - template: Canvas
    components: {Canvas: {sortingOrder: 999}, CanvasCamera: {_cameraType: ObjectCamera}}
    children:
      - name: Frame
        rect: {anchor: top, at: [20, -450], size: 600}
        components: {Image: {color: "#0000FF"}}
        children: [{name: Quarter, rect: {anchor: [0, 0.5, 0.5, 1]}, components: {Image: {color: "#00FF00"}}}]
      - {name: Corner, rect: {size: 20}, components: {Image: {color: "#000000"}}}
  - template: Canvas
    components: {Canvas: {sortingOrder: 999}}
    children: [{name: Menu, rect: {anchor: stretch}, components: {Image: {color: "#FFFFFF"}}}]
)";

class CaptureTest : public MainScreenTest, public testing::WithParamInterface<Int2> {
protected:
    void SetUp() override {
        // Must be set before ReachMain, so that the game comes up with this screen.
        options.screenSize = GetParam();
        ReachMain();
    }

    /// Answers the object camera's canvas.
    static SceneObject& ShowTestCard() { return Prefab(Yaml::Parse(TestCard, "TestCard")).Instantiate().Child(1); }
    static void ExpectSuccess(bool success, const std::string& text) { EXPECT_TRUE(success) << text; }

    /// Lets the capture that was started finish.
    Bitmap Written(const std::filesystem::path& file) {
        // The file is not there yet when the capture call returns, so the game has to run on
        // first.
        Play("wait 0.5");
        return ReadPicture(file);
    }
};

TEST_P(CaptureTest, EachKindOfPictureHasItsSizeAndItsCameras) {
    ShowTestCard();
    // The first sample is the middle of the bottom row, below the frame. The second is at two
    // thirds of the width and two fifths of the height, right of the green quarter, so it is blue
    // if the frame was taken.
    const auto expect = [](const Bitmap& picture, Int2 size, Pixel room, Pixel frame) {
        ASSERT_EQ(picture.Size(), size);
        EXPECT_EQ(picture.At(size.x / 2, size.y - 1), room);
        EXPECT_EQ(picture.At(size.x * 2 / 3, size.y * 2 / 5), frame);
    };
    Capture::CaptureScreenShotLocalDecoration(1, ExpectSuccess);
    expect(Written(PictureFiles::GetScreenShotPath(1)), GetParam(), Red, Blue);
    // A background picture leaves out the object camera, so the room's red shows where the frame
    // would be.
    Capture::CaptureScreenShotLocalCustomBG(1, ExpectSuccess);
    expect(Written(PictureFiles::CaptureScreenShotLocalBGName(1)), GetParam(), Red, Red);
    // The temporary picture is 1440x2560 whatever the screen's size.
    Capture::CaptureScreenShotLocalTemp(ExpectSuccess, true, true, false);
    expect(Written(PictureFiles::GetTempFilePath()), {1440, 2560}, Red, Blue);
    // The last flag adds the menu's canvas, which covers everything in white.
    Capture::CaptureScreenShotLocalTemp(ExpectSuccess, true, true, true);
    expect(Written(PictureFiles::GetTempFilePath()), {1440, 2560}, White, White);
    // This picture is named after the clock, so the time is set first. In the name, the T becomes
    // an underscore and the colons become dashes.
    Play("clock 2027-01-05T10:20:30");
    Capture::CaptureScreenShotPicture(ExpectSuccess);
    expect(Written(options.picturesFolder / "Velvane/2027-01-05_10-20-30.png"), GetParam(), Red, Blue);
}

TEST_P(CaptureTest, TheSharedPictureKeepsWhatStandsInTheScreensCorner) {
    SceneObject& canvas = ShowTestCard();
    // The sticker is 20 wide, so a centre 10 short of the corner makes it touch both edges. On a
    // canvas of 1000x2000 that is (490, 990).
    canvas.Find("Corner")->SetLocalPosition(Vec3(canvas.Rectangle()->Size() / 2.F - 10.F, 0));
    Capture::CaptureScreenShotLocalTemp(ExpectSuccess, true, true, false);
    // The shared picture is 9:16, while two of the screens are narrower or wider, so a crop would
    // lose the corner. Nothing else on the card is black, and 700 pixels make a square of about 26
    // a side.
    EXPECT_GT(std::ranges::count(Written(PictureFiles::GetTempFilePath()).Pixels(), Pixel{0, 0, 0, 255}), 700);
}

TEST_P(CaptureTest, AMissionPictureIsExactlyTheFrameAsFarAsTheScreenShowsIt) {
    RectTransform& frame = *ShowTestCard().Find("Frame")->Rectangle();
    const auto take = [&] {
        Bitmap taken;
        // The callback writes into a local variable, so the wait must end before the lambda
        // returns.
        Capture::CaptureScreenShotMission(&frame, [&](auto picture, const std::string&) { taken = picture.value(); });
        Play("wait 0.5");
        return taken;
    };

    const Bitmap whole = take();
    ASSERT_EQ(whole.Size(), Int2(1024));
    // With 1 the samples are at 1 and 1022, close to the corners; with 510 they are at 510 and
    // 513, on either side of the middle. Together they show that the frame fills the picture
    // without a border or a shift.
    for (const int near : {1, 510}) {
        const int far = 1023 - near;
        EXPECT_EQ(whole.At(near, near), Green);
        EXPECT_THAT((std::array{whole.At(far, near), whole.At(near, far), whole.At(far, far)}), testing::Each(Blue));
    }

    // Puts the frame's middle on the screen's left edge, so that its left half, with the green
    // quarter, is out of sight.
    frame.SetAnchors({0, 0.5F}, {0, 0.5F});
    frame.SetAnchoredPosition({});
    const Bitmap half = take();
    // The visible half is 512 of 1024 wide and stands centred, from 256 to 768. The samples lie
    // just outside and inside both edges, and what the screen did not show stays empty.
    EXPECT_THAT((std::array{half.At(253, 9), half.At(258, 9), half.At(765, 9), half.At(770, 9)}),
                ElementsAre(Pixel(), Blue, Blue, Pixel()));
}

TEST_P(CaptureTest, ACharactersPictureHoldsTheWholeDollAndNothingOfTheRoom) {
    constexpr int WizardWithTallHat = 1164;
    Play(R"(tap @OnClickCharacterBtn 1
            wait 0.1)");
    Play("drag " + At("Doll") + " " + At("Doll", {-220, 0}));
    Play(R"(tap @OnClickTopBtn
            tap @OnClickChangeCharacterBtn
            wait 0.2)");
    Editor().EquipParts(WizardWithTallHat);
    Save();

    const Bitmap picture = Written(PictureFiles::GetCharacterPath(2));
    ASSERT_EQ(picture.Size(), Int2(1024));
    // Starts inside out, so the first visible pixel sets both corners. An empty picture keeps 1024
    // and 0 and fails below.
    Int2 min(1024), max(0);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            // The background is transparent, so anything of the room would widen the box.
            if (picture.At(x, y).a == 0) continue;
            min = glm::min(min, Int2(x, y));
            max = glm::max(max, Int2(x, y));
        }
    }
    // The same bounds hold for all three screens. The hat begins near row 224, well clear of the
    // upper edge.
    EXPECT_NEAR(min.y, 224, 30);
    EXPECT_NEAR(max.y, 901, 15);
    EXPECT_NEAR(min.x, 338, 30);
    EXPECT_NEAR(max.x, 672, 30);
}

// The sizes become test names such as 720x1280; GoogleTest does not allow spaces or punctuation in
// them.
INSTANTIATE_TEST_SUITE_P(Screens, CaptureTest, testing::Values(Int2(720, 1280), Int2(1080, 2400), Int2(1536, 2048)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}  // namespace
}  // namespace Vorn
