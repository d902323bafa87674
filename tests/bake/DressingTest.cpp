#include <gmock/gmock.h>

#include "bake/studio/Photographer.h"
#include "bake/studio/Sittings.h"

namespace Vorn {
namespace {

/// Items that have to look right together, drawn by the game's renderer as the baked wardrobe has them.
class DressingTest : public testing::Test {
protected:
    Portrait Girl(std::initializer_list<int> parts) const {
        Portrait doll = sittings.Doll("Female");
        for (const int index : parts) doll.Wear(*sittings.GetWardrobe().Find(index));
        return doll;
    }

    const BakeFolders folders{VELVANE_ASSETS_DIR, VELVANE_SHARE_DIR};
    const Sittings sittings{folders};
    Photographer photographer{folders.Resources()};
};

/// Rows of the part table.
constexpr int LongBlackHair = 513, WavyHair = 505, Backpack = 1001, BearBag = 1003;

TEST_F(DressingTest, NoLongHairHangsOutBelowTheMiddleOfABag) {
    for (const int hair : {LongBlackHair, WavyHair}) {
        for (const int bag : {Backpack, BearBag}) {
            SCOPED_TRACE(testing::Message() << "hair " << hair << ", bag " << bag);
            // From behind, just below the bag: whatever the hair adds there shows under it.
            Portrait portrait = Girl({bag});
            std::erase_if(portrait.worn, [](const Wardrobe::Part& part) { return part.Tab() == "Hair"; });
            portrait.turn = 180;
            portrait.frame = Rect::Between({-0.09F, 0.56F}, {0.09F, 0.685F});
            portrait.size = {72, 50};
            const Bitmap bare = photographer.Take(portrait);
            portrait.Wear(*sittings.GetWardrobe().Find(hair));
            EXPECT_TRUE(photographer.Take(portrait) == bare);
        }
    }
}

}  // namespace
}  // namespace Vorn
