/*
 * Tests the distance measurement between posed models on flat squares, where the right answer can
 * be worked out by hand. Each case builds a Clearance from one model with a reach of 2 and asks
 * for the nearest contact of a second, which is either a distance or nothing.
 */
#include <gmock/gmock.h>

#include "bake/studio/Clearance.h"

namespace Vorn {
namespace {

/// A square of two triangles, 10 across, level at height `y`, on the bone "Head" or "HandR".
PosedModel Square(const std::string& name, float y, const std::string& bone = "Head", float turn = 0) {
    // A turn of 1 raises the height by 1 for each unit of x. The tilted wand at -5 thus climbs
    // from -5 to 5 and cuts the level square at x = 5, a distance of 0.
    const auto corner = [&](float x, float z) { return Vec3(x, y + x * turn, z); };
    PosedModel square{.name = name, .bones = {bone}};
    square.triangles.push_back({{corner(0, 0), corner(10, 0), corner(10, 10)}});
    square.triangles.push_back({{corner(0, 0), corner(10, 10), corner(0, 10)}});
    return square;
}

TEST(ClearanceTest, FindsTheNearestApproachWithinReachButNotWhatItExcuses) {
    // Excuses the bone of the model being approached, so the wand may lie 1 above the hand, though
    // the same gap to the head counts.
    const auto holding = [](const PosedModel&, const std::string& bone) { return bone == "HandR"; };
    struct Case {
        const char* what;
        PosedModel other, measured;
        std::optional<float> distance;
    };
    const Case cases[] = {
        {"a square 1 above another", Square("head", 0), Square("wand", 1), 1.0F},
        {"a square 3 above another", Square("head", 0), Square("wand", 3), std::nullopt},
        {"a tilted square through another", Square("head", 0), Square("wand", -5, "Grip", 1), 0.0F},
        {"a square 1 above the hand that holds it", Square("hand", 0, "HandR"), Square("wand", 1), std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Clearance clearance(std::span(&test.other, 1), 2, holding,
                                  PosedModel::Around(std::span(&test.measured, 1)));
        const auto contact = clearance.Nearest(test.measured);
        // An assertion, as the lines below read both values and need them to agree on whether
        // there is a contact.
        ASSERT_EQ(contact.has_value(), test.distance.has_value());
        if (!contact) continue;
        EXPECT_NEAR(contact->distance, *test.distance, 0.25F);  // Half the step between the points it measures.
        EXPECT_EQ(contact->model, test.other.name);
        // The contact names the bone that was approached, not the one the measured model hangs on.
        EXPECT_EQ(contact->bone, test.other.bones[0]);
    }
}

}  // namespace
}  // namespace Vorn
