/*
 * Drives the loading block, toasts, hints, white flash and download indicator through their static
 * functions or singletons, then lets time pass with Seconds or Frames. Results are read from what
 * a finger can reach, which texts are visible and what Note has put in `heard`. The fixture's
 * button is both the caller that holds locks and the probe for touches: while an overlay blocks
 * them, Controls() comes back empty.
 */
#include "ToolkitTest.h"
#include "framework/scenes/SceneBase.h"
#include "framework/ui/overlay/BundleDownloadUI.h"
#include "framework/ui/overlay/CaptureAlphaAniUI.h"
#include "framework/ui/overlay/InstanceMessageUtility.h"
#include "framework/ui/overlay/LoadingBlockUI.h"
#include "framework/ui/overlay/TossMessage.h"

namespace Vorn {
namespace {

using namespace LoadingBlockUtility;
using ScreenQuery::VisibleTexts;

class OverlayTest : public ToolkitTest {
protected:
    SceneObject& button = Show("{template: RoundButton, rect: {anchor: bottom, at: [0, 250]}}");
};

// Takes both parameters by value, so they live in the coroutine's frame after the caller's
// temporaries are gone. If the block drops the routine during the wait, `then` does not run and
// leaves no note.
Task Work(float seconds, Action then) {
    co_await WaitSeconds(seconds);
    then();
}

TEST_F(OverlayTest, TheBlockTakesTouchesAndTheBackKeyUntilItsLastLockIsReleased) {
    bool first = false;
    bool second = false;
    Loading(&button, {[&first] { return first; }, [&second] { return second; }});
    Loading(&button, Work(1, Note("worked")));
    Back();
    EXPECT_EQ(SceneBase::Current()->PopUpNames(), Texts{});

    // One true condition does not release the pair: the 1 s routine ends within these 1.5 s, yet
    // the button stays covered until `second` turns true.
    first = true;
    Seconds(1.5F);
    EXPECT_EQ(heard, Texts{"worked"});
    EXPECT_EQ(Controls(), Texts{});
    second = true;
    Frames();
    EXPECT_EQ(Controls(), Texts{"RoundButton"});
}

TEST_F(OverlayTest, OneTimeOutCountsFromTheFirstLockAndDropsThemAll) {
    Loading(&button, Work(20, [] {}));
    Seconds(10);
    Loading(&button, Work(25, Note("wrong")));
    // This is 29.5 s after the first lock and the next check is at 30.5 s, so the limit lies
    // between them. Counted from the second lock, the block would last until about 40 s.
    Seconds(19.5F);
    EXPECT_TRUE(IsLoading());
    Seconds(1);
    EXPECT_FALSE(IsLoading());

    Loading(&button, Work(25, Note("worked")));
    Seconds(26);
    EXPECT_EQ(heard, Texts{"worked"});
    EXPECT_FALSE(IsLoading());
}

TEST_F(OverlayTest, ALockEndsWithItsCallerOrWithAFailure) {
    Loading(nullptr, [] { return false; });
    EXPECT_FALSE(IsLoading());

    Loading(&button, []() -> bool { throw std::runtime_error("bad condition"); });
    Loading(&button, Work(0.1F, [] { throw std::runtime_error("bad routine"); }));
    Seconds(0.2F);
    EXPECT_FALSE(IsLoading());
    EXPECT_TRUE(log.TakeWarning("bad condition") && log.TakeWarning("bad routine"));

    Loading(&SceneObject::Create("Other"), Work(2, [] {}));
    Loading(&button, Work(1, Note("wrong")));
    button.Destroy();
    Frames();
    // The destroyed button's lock is gone, while the one held by "Other" still counts.
    EXPECT_EQ(LoadingBlockUI::Instance()->RefCount(), 1);
    Seconds(1.5F);
    EXPECT_EQ(heard, Texts{});
}

TEST_F(OverlayTest, ASecondToastGetsTheFullTimeAndTouchesPassThroughIt) {
    TossMessage::Instance()->SetTossMessage("first");
    Seconds(0.5F);
    TossMessage::Instance()->SetTossMessage("second");
    Seconds(0.9F);
    EXPECT_EQ(VisibleTexts(), Texts{"second"});
    EXPECT_EQ(Controls(), Texts{"RoundButton"});
    Seconds(0.2F);
    EXPECT_EQ(VisibleTexts(), Texts{});
}

TEST_F(OverlayTest, HintsTakeTurnsEachAtItsOwnPlaceAndInsideTheScreen) {
    InstanceMessageUtility::SetInstanceMessage("two\\nlines", {0.5F, 2, 0});
    InstanceMessageUtility::SetInstanceMessage("in a corner", {3.6F, -6.4F, 0});
    Seconds(1);
    EXPECT_EQ(VisibleTexts(), Texts{"two\nlines"});
    // World units map to 100 pixels around the centre (360, 640): 360 + 0.5 * 100 = 410 and 640 +
    // 2 * 100 = 840.
    EXPECT_NEAR(glm::distance(Finger::CenterOf(Named("Hint")), Vec2(410, 840)), 0, 0.1);
    Seconds(1.5F);
    EXPECT_EQ(VisibleTexts(), Texts{"in a corner"});
    // Corner 3 is the bottom right one. The hint was asked for exactly at the screen's corner, so
    // it must have been pushed inwards.
    const Vec3 corner = Named("Hint").Rectangle()->WorldCorners()[3];
    EXPECT_TRUE(corner.x < 3.6F && corner.y > -6.4F);
    Seconds(1.5F);
    EXPECT_EQ(VisibleTexts(), Texts{});
}

TEST_F(OverlayTest, TheFlashCallsBackAtFullWhiteAndHidesOnlyAfterItsFade) {
    CaptureAlphaAniUI& flash = *CaptureAlphaAniUI::Instance();
    flash.CaptureAni(true, [&] {
        EXPECT_EQ(Named("Flash").RequireComponent<Image>().GetColor(), Color::White());
        flash.CaptureAni(false, Note("done"));
    });
    Seconds(0.25F);
    EXPECT_EQ(Controls(), Texts{});
    Seconds(0.2F);
    EXPECT_EQ(Controls(), Texts{"RoundButton"});
    EXPECT_EQ(heard, Texts{"done"});
}

TEST_F(OverlayTest, TheDownloadIndicatorCountsThePartOfAFile) {
    BundleDownloadUI& indicator = *BundleDownloadUI::Instance();
    indicator.OnDownloadStart();
    // (3 + 0.5) / 4 = 0.875, and the fraction of a percent is cut off rather than rounded.
    indicator.OnDownloadProgress(3, 4, 0.5F, "data");
    EXPECT_EQ(VisibleTexts(), Texts{"87%"});
    indicator.OnDownloadError();
    EXPECT_EQ(VisibleTexts(), Texts{});
}

}  // namespace

}  // namespace Vorn
