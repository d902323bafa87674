/*
 * Checks small helpers for angles, vectors, parsing, lists, rectangles and image scaling, mostly
 * by running tables of inputs against expected results. The shuffle and the rectangles run in the
 * engine fixture, the others need no engine.
 */
#include <algorithm>

#include "framework/extensions/ListExtension.h"
#include "framework/extensions/NumberExtensions.h"
#include "framework/extensions/ParsingExtensions.h"
#include "framework/extensions/RectTransformExtensions.h"
#include "framework/extensions/TextureExtension.h"
#include "framework/extensions/VectorExtensions.h"
#include "support/EngineTest.h"

namespace Vorn {

namespace {

using ExtensionTest = EngineTest;

TEST(NumberExtensions, ClosestRotTakesTheShortWay) {
    // The result is the target angle shifted by full turns to lie nearest the start, and is not
    // wrapped: from 350 to 10 it is 370, a step of 20. At exactly half a turn the way down wins,
    // so 0 to 180 gives -180.
    const float cases[][3] = {{350, 10, 370}, {10, 350, -10}, {0, 180, -180}, {10, 100, 100}};
    for (const auto& [from, to, closest] : cases) EXPECT_EQ(NumberExtensions::closestRot(from, to), closest);
}

TEST(VectorExtensions, SnapsToZeroAndLooksAlongAVector) {
    // Each component is judged alone by its magnitude: 0.0005 becomes zero, -0.002 stays.
    EXPECT_EQ(VectorExtensions::ZEROe3({0.0005F, -0.002F, 1}), Vec3(0, -0.002F, 1));
    for (const Vec3& v : {Vec3(1, 2, -3), Vec3(-1, 0, 0), Vec3(0, -2, 0)}) {
        const Quat look = VectorExtensions::ToQuaternion(v);
        EXPECT_NEAR(glm::distance(look * Vec3(0, 0, 1), glm::normalize(v)), 0, 1e-5F);
        // The right axis stays level, so the look has no roll. Straight down is the hard case, as
        // the direction is then parallel to the up axis and gives no sideways direction by itself.
        EXPECT_NEAR((look * Vec3(1, 0, 0)).y, 0, 1e-5F);
    }
}

TEST(ParsingExtensions, AnythingButAWholeFittingValueGivesTheDefault) {
    using ParsingExtensions::Parse;
    // The default is 7, so a 7 means refused. Spaces around the number and one sign are accepted;
    // leftovers, fractions and 2147483648, one more than an int holds, are not.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {" +12\t", 12}, {"-3", -3}, {"12x", 7},       {"", 7},
                                                 {"+", 7},   {"+-1", 7},     {"1.5", 7}, {"2147483648", 7}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Parse(text, 7), number) << text;
    EXPECT_EQ(Parse<std::uint8_t>("256", 7), 7);
    // An unsigned target refuses a minus sign instead of wrapping round to a huge number.
    EXPECT_EQ(Parse("-1", 7U), 7);
    EXPECT_EQ(Parse("-.5e1", 7.0F), -5);
    EXPECT_EQ(Parse("nan", 7.0), 7);
    EXPECT_TRUE(Parse(" tRue", false));
    // Only words count as booleans here: "1" falls back to the default, which is false.
    EXPECT_FALSE(Parse("1", false));
}

TEST_F(ExtensionTest, SuffleReordersAndLosesNothing) {
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector list = sorted;
    ListExtension::Suffle(list);
    // Eight items have 40320 orders, so a fair shuffle would return the sorted one very rarely.
    EXPECT_NE(list, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(list, sorted));
}

TEST_F(ExtensionTest, RectanglesOverlapStrictly) {
    const RectTransform& a = *Build("{name: A, rect: {size: 10}}").Rectangle();
    RectTransform& b = *Build("{name: B, scale: 2, rect: {size: 10, at: [5, 0], pivot: left}}").Rectangle();
    // B starts at its left pivot, x = 5, and is 10 * 2 = 20 wide. A ends at 5, so they share an
    // edge, which is not an overlap.
    EXPECT_EQ(RectTransformExtensions::WorldRect(b), (Rect{5, -10, 20, 20}));
    EXPECT_FALSE(RectTransformExtensions::Overlaps(a, b));
    // The negative scale makes B run left from 5 to -15, across A. That counts only when the third
    // argument allows inverted rectangles.
    b.Object().SetLocalScale({-2, 2, 1});
    EXPECT_FALSE(RectTransformExtensions::Overlaps(a, b));
    EXPECT_TRUE(RectTransformExtensions::Overlaps(a, b, true));
}

TEST(TextureExtension, SamplesAtEachPixelsLowerLeftCorner) {
    using enum TextureExtension::FilterMode;
    // Rows are listed from the top, but sampling starts at the bottom left. Widening {0, 253} to
    // four pixels samples at 0, 0.5, 1 and 1.5: 126.5 is cut to 126, and the last stays at the
    // edge value. In the 4 by 4 average, the top right result takes 20, 30, 50 and 60, giving 40,
    // so the outer ones are never read. A target without width gives no pixels.
    const struct {
        TextureExtension::FilterMode filter;
        int width;
        std::vector<int> source;
        Int2 size;
        std::vector<int> result;
    } cases[] = {
        {Nearest, 2, {0, 255}, {4, 1}, {0, 0, 255, 255}},
        {Biliner, 2, {0, 253}, {4, 1}, {0, 126, 253, 253}},
        {Biliner, 1, {100, 0}, {1, 4}, {100, 100, 50, 0}},
        {Average, 4, {1, 1, 1, 1, 10, 20, 30, 1, 40, 50, 60, 1, 70, 80, 90, 1}, {2, 2}, {25, 40, 70, 85}},
        {Average, 2, {0, 100}, {4, 1}, {0, 0, 50, 100}},
        {Average, 1, {9}, {0, 4}, {}},
    };
    // The level goes into all four channels, so a single number describes a pixel and a channel
    // left unscaled would show.
    const auto grey = [](int level) {
        const auto v = static_cast<std::uint8_t>(level);
        return Pixel{v, v, v, v};
    };
    // Taken by reference, because the failure message derives the index of the case from its
    // address.
    for (const auto& c : cases) {
        Bitmap source({c.width, static_cast<int>(c.source.size()) / c.width});
        std::ranges::transform(c.source, source.Pixels().begin(), grey);
        std::vector<Pixel> expected;
        std::ranges::transform(c.result, std::back_inserter(expected), grey);
        EXPECT_EQ(TextureExtension::ResizeTexture(source, c.size.x, c.size.y, c.filter).Pixels(), expected)
            << &c - cases;
    }
}

}  // namespace

}  // namespace Vorn
