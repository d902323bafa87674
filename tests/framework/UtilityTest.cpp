/*
 * Checks the small helpers for waiting, deferred actions, layers, arithmetic, downloads and object
 * pools, mostly independently of each other. Tests that need a world, a clock or a folder use the
 * framework fixture; the others are plain tests. Timing is checked in whole frames, and pools are
 * checked by counting what their callbacks create, destroy and hand out.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/scene/World.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/ObjectPool.h"
#include "framework/util/TimeUtility.h"
#include "framework/util/WaitSecond.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {

namespace {

using testing::ThrowsMessage;
using UtilityTest = FrameworkTest;

TEST(WaitSecond, RoundsShortWaitsDownToATenth) {
    // Waits of up to about ten seconds are cut down to tenths, longer ones such as 12.34 are kept.
    // 0.7F lies slightly below 0.7 and still has to give 0.7, not 0.6.
    const std::pair<float, double> cases[] = {{0.05F, 0},   {0.15F, 0.1},    {0.7F, 0.7},   {0.99F, 0.9},
                                              {10.05F, 10}, {12.34F, 12.34}, {1e30F, 1e30F}};
    for (const auto& [asked, waited] : cases) EXPECT_NEAR(WaitSecond::Get(asked).amount, waited, 1e-6) << asked;
    // A negative wait is not a time at all but a wait for frames.
    EXPECT_EQ(WaitSecond::Get(-1).kind, Wait::Kind::Frames);
}

TEST_F(UtilityTest, DeferredActionsRunInTheirFrameAndOutliveTheScene) {
    int frame = 0;
    std::string order;
    // Each action appends its letter and the frame in which it runs, so the final string shows
    // order and timing together.
    const auto note = [&](char name) { return [&, name] { order += fmt::format("{}{} ", name, frame); }; };
    // A negative frame count runs the action at once, in frame 0; without a count it runs in the
    // next frame.
    CommonUtility::Invoke(note('a'), -3);
    CommonUtility::Invoke(note('b'));
    CommonUtility::Invoke(note('c'), 2);
    // 0.19 s is cut to 0.1 s, which is four frames.
    CommonUtility::InvokeDelay(note('d'), 0.19F);
    // Repeats every eight frames and always asks to go on, so it is the count of 2 that ends it
    // after frame 16.
    CommonUtility::InvokeDelayRepeat([&] { return note('e')(), true; }, 0.2F, 2);
    // Has no count and ends through its own result: true in frame 12, false in frame 24.
    CommonUtility::InvokeDelayRepeat([&] { return note('f')(), frame < 20; }, 0.3F);
    // Stopped before its first frame, so x stays out of the result.
    CommonUtility::StopCoroutine(CommonUtility::Invoke(note('x')));
    // Its owner goes away with the old scene before the time is up, so y does not run, while the
    // actions without an owner live through the change.
    CommonUtility::InvokeDelay(OwnedBy(&SceneObject::Create("Leaving"), note('y')), 0.1F);
    EXPECT_FALSE(CommonUtility::Invoke(Action()));

    WriteResource("Scenes/Next.yaml", "[{name: Next}]");
    World::Instance().LoadScene("Next");
    while (++frame < 50) Frames();
    EXPECT_EQ(order, "a0 b1 c2 d4 e8 f12 e16 f24 ");
}

TEST_F(UtilityTest, LayersSpreadToActiveChildrenAndTaggedObjectsAreCleared) {
    SceneObject& top = Build(R"(
name: Top
children:
  - {name: On, tag: ClearObject, children: [{name: Deep, tag: ClearObject}]}
  - {name: Hidden, active: false, children: [{name: Deep}]})");
    // The inactive child is passed over together with everything below it, so the Deep under
    // Hidden keeps layer 0.
    CommonUtility::SetLayer(&top, 3, true);
    EXPECT_EQ(top.Find("On/Deep")->Layer(), 3);
    EXPECT_EQ(top.Find("Hidden/Deep")->Layer(), 0);

    CommonUtility::DestroyClearTag();
    EXPECT_EQ(top.Children().size(), 1);
    // Both tagged objects are counted, although Deep would have gone along with its parent anyway.
    EXPECT_TRUE(log.TakeInfo("<color=cyan>Destroy ClearObject 2</color>"));
}

TEST_F(UtilityTest, Arithmetic) {
    // The bounds are crossed, 10 before 1, and the first of them wins.
    EXPECT_EQ(CommonUtility::MinMax(5, 10, 1), 10);
    // Seen from the pivot, the point is at (-7, -4, -4). A quarter turn about z makes that (4, -7,
    // -4), which puts y at 9 - 7 = 2. The expected result carries just this y; x and z are 0.
    EXPECT_NEAR(glm::distance(CommonUtility::RotatePointAroundPivot({2, 5, 5}, Vec3(9), {0, 0, 90}), Vec3(0, 2, 0)), 0,
                1e-5F);
    // Screens of 1080 by 1920 and taller ones give 1; the wider tablet gives more.
    const std::pair<Int2, float> screens[] = {{{1080, 1920}, 1}, {{1080, 2400}, 1}, {{1536, 2048}, 4 / 3.0F}};
    for (const auto& [size, ratio] : screens) {
        Screen::Instance().size = size;
        EXPECT_FLOAT_EQ(CommonUtility::GetResolutionRatio(), ratio);
    }
}

TEST(ReplaceEmoji, DropsOnlyWhatLiesBeyondTheBasicPlane) {
    // The heart, the Hangul and the Thai letter fit into one UTF-16 unit each and stay.
    EXPECT_EQ(CommonUtility::ReplaceEmoji("😀한😀😀ก♥a😀"), "한ก♥a");
}

TEST_F(UtilityTest, TheStartTimeStaysWhileTheClockMoves) {
    const DateTime start = device.now;
    TimeUtility::InitTime();
    // Moving the clock after InitTime tells the stored start from the running time.
    device.now = start.AddDays(1);
    EXPECT_EQ(TimeUtility::GetStartTime(), start);
    EXPECT_EQ(TimeUtility::GetCurrentTime(), device.now);
}

TEST_F(UtilityTest, DownloadStringGivesTheTextOrTheError) {
    folder.Write("there.txt", "hello");
    std::string result;
    for (const char* file : {"there.txt", "missing.txt"}) {
        // The callbacks write to a local string, so the loop waits for the coroutine to end before
        // it goes on. An empty error adds nothing, which keeps a success apart from a failure.
        const TaskHandle fetch = CommonUtility::StartCoroutine(CommonUtility::DownloadString(
            "file://" + (folder / file).string(), [&](const std::string& text) { result += text; },
            [&](const std::string& error) { result += error.empty() ? "" : " failed"; }));
        while (fetch) Frames();
    }
    EXPECT_EQ(result, "hello failed");
}

TEST(ObjectPool, GrowsInBatchesAndShrinksOnReset) {
    // The number of values per batch, taken and released by the test, then created in all and free
    // after Reset.
    const struct {
        int expand, taken, released, created, freeAfterReset;
    } cases[] = {
        {10, 0, 0, 10, 9}, {10, 11, 0, 20, 9},  {5, 11, 1, 15, 5},
        {1, 12, 0, 12, 0}, {10, 30, 30, 30, 9}, {10, 30, 18, 30, 11},
    };
    for (const auto& c : cases) {
        // Goes up with each value made and down with each one destroyed, so it tells how many
        // exist.
        int alive = 0;
        ObjectPool<int> pool([&] { return ++alive; });
        // Has to be set before the first value is created, or the first batch would have another
        // size.
        pool.ExpandCreateCount = c.expand;
        pool.OnObjectDestroy = [&](int) { --alive; };
        std::vector<ObjectPool<int>::Handle> out;
        for (int i = 0; i < c.taken; ++i) out.push_back(pool.Take());
        for (int i = 0; i < c.released; ++i) out[i]->Release();
        pool.Reset();
        EXPECT_EQ(pool.TotalCreated(), c.created);
        EXPECT_EQ(pool.Objects().size(), c.freeAfterReset);
        pool.Dispose();
        // Dispose destroys the free values; those still held by a handle remain.
        EXPECT_EQ(alive, c.taken - c.released) << "what is out is never destroyed";
    }
}

TEST(ObjectPool, NeverGivesOneValueToTwoUsers) {
    // Declared outside the block so that it outlives the pool and can be tested afterwards.
    ObjectPool<int>::Handle handle;
    {
        // Filled with two values and given no way to make more; the last one is handed out first.
        ObjectPool<int> pool(std::vector{1, 2});
        std::string calls;
        pool.OnTake = [&](int value) { calls += fmt::format("take{} ", value); };
        pool.OnTakeWrapper = [&](auto taken) { calls += fmt::format("wrap{} ", taken->Value()); };
        pool.OnRelease = [&](int value) { calls += fmt::format("back{} ", value); };
        handle = pool.Take();
        handle->Release();
        // The second release has no effect. Otherwise 2 would be in the pool twice and the next
        // two takes would both get it.
        handle->Release();
        pool.Take();
        pool.Take();
        EXPECT_EQ(calls, "take2 wrap2 back2 take2 wrap2 take1 wrap1 ");
        // Both values are out and nothing can create a third.
        EXPECT_THAT([&] { pool.Take(); }, ThrowsMessage<ObjectPoolException>("Not Support Create More Objects"));
    }
    // A handle turns false when its pool is gone.
    EXPECT_FALSE(handle);
    EXPECT_THAT([] { ObjectPool<int>().Take(); },
                ThrowsMessage<ObjectPoolException>(testing::StartsWith("Not Initialize Pool")));
}

}  // namespace

}  // namespace Vorn
