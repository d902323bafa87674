#include <fmt/core.h>

#include "engine/ui/canvas/ScreenPoints.h"
#include "play/mission/MissionTest.h"

namespace Vorn {
namespace {

/// The second half of a double tap lands on whatever the first has uncovered. Some buttons discard her work without
/// asking, so none of them may lie under a button that closes something.
class DoubleTapTest : public MissionTest, public testing::WithParamInterface<Int2> {
protected:
    void SetUp() override { options.screenSize = GetParam(); }

    /// Taps it, and checks what a finger then finds anywhere on its face.
    void Close(const std::string& name) {
        Play("until " + name + "\nwait 0.3");
        const Rect face = ScreenPoints::Bounds(*ScreenView::Find(name).at(0).object->Rectangle());
        Play("tap " + name + "\nwait 0.5");
        for (const char* rash : {"LeaveStage", "RandomOutfit", "ChangeGender"}) {
            for (const auto& control : ScreenView::Find(rash))
                EXPECT_FALSE(face.Overlaps(ScreenPoints::Bounds(*control.object->Rectangle())))
                    << name << " covers " << rash;
        }
    }
};

TEST_P(DoubleTapTest, LosesNeitherAnOutfitNorAStage) {
    constexpr int LockedEyes = 213;
    ReachPage();
    EnterStage(FreeStage);
    Tap("BGTab");
    OfferPhoto(Bitmap(Int2(64)));
    Tap("ImportBackground");
    Close("CancelPhoto");
    Finish();
    Close("Modify");
    Tap("LeaveStage");
    Tap("PageHome");

    User().SetUITestType(UIABTestType::UI_Type_A);
    Dress();
    Tap("SaveCharacter");
    Close("@ClickExitBtn");
    Tap("EyesTab");
    Pick(LockedEyes);
    Close("Cancel");
    Pick(LockedEyes);
    Close("Confirm");
    Close("PromotionClose");
    EXPECT_TRUE(Editor().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Screens, DoubleTapTest, testing::Values(Int2(720, 1280), Int2(1080, 2400), Int2(1536, 2048)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}  // namespace
}  // namespace Vorn
