/*
 * Checks easing functions and curves as plain calculations, then runs tweens frame by frame on a
 * scene object. Several tests share one counting tween: they let frames or seconds pass and read
 * back the number and the completion count that its callbacks wrote, which shows whether and when
 * a callback ran. The last tests are about order within a frame, namely what still runs when
 * callbacks cancel, destroy, throw or start further tweens.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"

namespace Vorn {

namespace {

using testing::FloatNear;
using testing::Pointwise;

// Neighbouring values may differ by 0.05 at most and the first is held against 0, so a jump at any
// step fails. The end must be exactly 1, so PingPong, which is back at 0 by then, cannot have a
// number in this range.
TEST(Ease, EveryCurveRunsUnbrokenFromZeroToOne) {
    for (int number = 1; number <= static_cast<int>(Ease::InOutBounce); ++number) {
        const auto ease = static_cast<Ease>(number);
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(ease, static_cast<float>(step) / 1000);
            ASSERT_NEAR(value, last, 0.05F) << EnumName(ease) << " at " << step;
            last = value;
        }
        EXPECT_EQ(last, 1) << EnumName(ease);
    }
}

TEST(Ease, KnownValues) {
    // OutCubic at the half gives 1 - 0.5³ = 0.875. OutBack overshoots 1 on its way, and OutBounce
    // touches 1 before it falls back to 0.75. The numbers 0 and 99 hand t back unchanged instead
    // of failing.
    const struct {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease{1}, 0.3F, 0.3F},
        {Ease{16}, 1 / 3.0F, 0.25F},
        {Ease::InQuad, 0.5F, 0.25F},
        {Ease::OutCubic, 0.5F, 0.875F},
        {Ease::OutBack, 0.58F, 1.1F},
        {Ease::OutBounce, 1 / 2.75F, 1},
        {Ease::OutBounce, 1.5F / 2.75F, 0.75F},
        {Ease::PingPong, 0.5F, 1},
        {Ease::PingPong, 1, 0},
        {Ease{0}, 0.3F, 0.3F},
        {Ease{99}, 0.3F, 0.3F},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-3F) << static_cast<int>(c.ease);
}

TEST(AnimationCurve, FollowsItsTangentsAndHoldsOrRepeatsOutside) {
    // A key is time, value, arriving slope and leaving slope. From 1 to 3 both slopes are 1, which
    // makes a straight line; from 3 to 4 both are 0, so a quarter of the way the value has only
    // eased from 2 to 1.6875.
    AnimationCurve curve{{{1, 0, 0, 1}, {3, 2, 1, 0}, {4, 0, 0, 0}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5F), 0.5F);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.25F), 1.6875F);
    EXPECT_EQ(curve.Evaluate(-1.5F), 0);
    curve.repeats = true;
    // The keys span the times 1 to 4, so time wraps by 3: -1.5 becomes 1.5, and 8 becomes 2,
    // halfway up the first line.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.5F), 0.5F);
    EXPECT_FLOAT_EQ(curve.Evaluate(8), 1);
}

class TweenTest : public EngineTest {
protected:
    /// From 0 to 4 in four frames.
    Tween Counter() {
        return Tweens::Value(&object, 0.0F, 4.0F, 4 * FrameSeconds, [this](float v) { value = v; }).OnComplete([this] {
            ++completions;
        });
    }

    SceneObject& object = SceneObject::Create("Object");
    // Lies outside Counter's range, so a -1 that is still there proves that no value was passed
    // on.
    float value = -1;
    int completions = 0;
};

TEST_F(TweenTest, DelaysLoopsAndCurvesFrameByFrame) {
    // One value is expected per frame, and the length of the list decides how many frames a case
    // runs. With a delay of 2.5 frames the third frame is already half a frame in, hence 0.5. A
    // pass that ends with another to follow shows the new pass's 0, not its own 4. The additive
    // curve makes up what is lacking: 0.25 + 0.75 = 1, which is 4 from the first frame on.
    const struct {
        const char* name;
        Tween (*setUp)(Tween);
        std::vector<float> values;
        int completions;
    } cases[] = {
        {"plain", [](Tween t) { return t; }, {1, 2, 3, 4, 4}, 1},
        {"delay", [](Tween t) { return t.SetDelay(2.5F * FrameSeconds); }, {-1, -1, 0.5F, 1.5F}, 0},
        {"twice", [](Tween t) { return t.Repeat(2); }, {1, 2, 3, 0, 1, 2, 3, 4, 4}, 1},
        {"endless", [](Tween t) { return t.Repeat().CompleteOnRepeat(); }, {1, 2, 3, 0, 1, 2, 3, 0, 1}, 2},
        {"there and back", [](Tween t) { return t.PingPong(1); }, {1, 2, 3, 4, 3, 2, 1, 0, 0}, 1},
        {"curve", [](Tween t) { return t.SetEase(AnimationCurve::Linear(0, 1, 1, 0)); }, {3, 2, 1, 0}, 1},
        {"added", [](Tween t) { return t.SetAdditiveCurve(AnimationCurve::Linear(0, 1, 1, 0)); }, {4, 4}, 0},
        {"hook",
         [](Tween t) {
             // The hook removes itself while it is running. Its answer for that frame still
             // counts, hence -2, and the next frame shows the bare 3.
             return t.SetFloatHook([t](float v) {
                 if (v > 1.5F) t.SetFloatHook({});
                 return -v;
             });
         },
         {-1, -2, 3},
         0},
    };
    for (const auto& c : cases) {
        value = -1;
        completions = 0;
        const Tween tween = c.setUp(Counter());
        std::vector<float> seen;
        while (seen.size() < c.values.size()) {
            Frames();
            seen.push_back(value);
        }
        EXPECT_THAT(seen, Pointwise(FloatNear(1e-3F), c.values)) << c.name;
        EXPECT_EQ(completions, c.completions) << c.name;
        // Some cases are still running here, such as the endless one, and would write into the
        // next case's value.
        Tweens::Cancel(tween.Id());
    }
}

TEST_F(TweenTest, OnlyRealTimeRunsDuringAPause) {
    Time::SetScale(0);
    const Tween paused = Counter();
    const Tween real = Counter().UseRealTime();
    Seconds(1);
    EXPECT_TRUE(paused);
    EXPECT_FALSE(real);
}

// The second tween begins when the first has brought y to 3, so halfway through it y is 4. A start
// value read at creation would give another result.
TEST_F(TweenTest, ADelayedTweenStartsFromWhatItThenFinds) {
    Tweens::Scale(object, Vec3(3), 0.1F);
    Tweens::Scale(object, Axis::Y, 5, 0.1F).SetDelay(0.1F);
    Seconds(0.15F);
    EXPECT_NEAR(glm::distance(object.LocalScale(), Vec3(3, 4, 3)), 0, 1e-3F);
}

TEST_F(TweenTest, TurnsGoOnFromPassToPassAndRotationsTakeTheShortWay) {
    // Three and a half passes of 100 degrees add up to 350, which holds only if each pass begins
    // where the last one ended.
    Tween turn = Tweens::Turn(object, {0, 0, 1}, 100, 0.1F).Repeat();
    Seconds(0.35F);
    EXPECT_NEAR(object.LocalEuler().z, 350, 0.1F);
    turn.Cancel();

    Tweens::LocalRotate(object, {0, 0, 30}, 0.1F);
    // From 350 to 30 the short way is 40 degrees forward, so the half is 370, that is 10. The long
    // way would be at 190.
    Seconds(0.05F);
    EXPECT_NEAR(object.LocalEuler().z, 10, 0.1F);
}

TEST_F(TweenTest, APathBendsTowardsItsMiddlePoint) {
    // The middle point only attracts: halfway, the ends weigh a quarter each and the middle a
    // half, which gives (4, 4) and not (4, 8).
    Tweens::LocalPath(object, {{0, 0, 0}, {4, 8, 0}, {8, 0, 0}}, 0.1F);
    Seconds(0.05F);
    EXPECT_NEAR(glm::distance(object.LocalPosition(), Vec3(4, 4, 0)), 0, 1e-3F);
}

TEST_F(TweenTest, AFlipBookShowsEachPictureForItsTimeAndStartsOver) {
    std::vector<Asset<Sprite>> pages(3);
    for (auto& page : pages) page = Sprite::FromBitmap(Bitmap({1, 1}));
    Image& image = object.AddComponent<Image>();
    Tweens::FlipBook(image, pages, 2 * FrameSeconds);
    // The first look comes after one frame has passed, so page 0 is seen once at first and twice
    // in the next round.
    for (const int page : {0, 1, 1, 2, 2, 0, 0, 1}) {
        Frames();
        EXPECT_EQ(image.GetSprite(), pages[page]);
    }
}

TEST_F(TweenTest, NothingIsCalledOnceAnOwnerIsGone) {
    SceneObject& other = SceneObject::Create("Other");
    const Tween first = Counter().EndWith(&other);
    other.Destroy();
    Frames();
    EXPECT_FALSE(first);
    EXPECT_EQ(value, -1);

    // The owner dies in the last value of one tween, ahead of its completion and of another tween's turn.
    Tweens::Value(&object, 0.0F, 1.0F, 0, [this](float) { object.Destroy(); }).OnComplete([this] { ++completions; });
    Counter();
    Seconds(1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CallbacksMayCancelStartAndThrow) {
    Tween victim;
    // With no duration, the first value is also the last, yet the cancelled tween must not
    // complete. The hundred new tweens arrive in the middle of a pass over the running ones. The
    // victim is captured by reference because it is only assigned below, before the first frame.
    Tween self = Tweens::Value(&object, 0.0F, 1.0F, 0, [&](float) {
        self.Cancel();
        victim.Cancel();
        for (int i = 0; i < 100; ++i) Tweens::Delay(&object, 0, {});
    });
    self.OnComplete([this] { ++completions; });
    victim = Counter();
    // The exception ends its own tween and is logged under the owner's path, while the delay
    // started after it still runs in the same frame.
    const Tween thrower = Tweens::Value(&object, 0.0F, 1.0F, 1, [](float) { throw std::runtime_error("broken"); });
    bool reached = false;
    Tweens::Delay(&object, 0, [&] { reached = true; });
    Frames();
    EXPECT_EQ(value, -1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(log.TakeError("/Object: broken"));
    EXPECT_FALSE(thrower);
    EXPECT_TRUE(reached);
}

// Both chains could go on forever within a single frame. Each may advance only once per frame, so
// three frames of two chains make 6.
TEST_F(TweenTest, InstantTweensWithoutEndGoOneToAFrame) {
    Tweens::Delay(&object, 0, [this] { ++completions; }).Repeat().CompleteOnRepeat();
    const Action again = [&] {
        ++completions;
        Tweens::Delay(&object, 0, again);
    };
    Tweens::Delay(&object, 0, again);
    Frames(3);
    EXPECT_EQ(completions, 6);
}

}  // namespace

}  // namespace Vorn
