/*
 * Pins down when components get their steps and what becomes of references, callbacks and tasks
 * once their owner is gone. Each test makes probes, lets frames pass and compares the shared trace
 * with the exact order expected. Taking the trace also empties it, so each comparison covers only
 * what happened since the last one. The coroutines Count, Outer and Do supply the tasks for the
 * last three tests.
 */
#include "engine/core/Time.h"
#include "engine/scene/Probe.h"
#include "engine/scene/World.h"

namespace Vorn {
namespace {

using LifetimeTest = ProbeTest;

// B has no active flag of its own but waits for its parent. Each step passes through the whole
// tree, parent first, before the next step begins. Create and start come once in a lifetime, so
// switching A off and on repeats only disable and enable. Destroy takes effect at once, with no
// frame in between.
TEST_F(LifetimeTest, StepsComeInOrderAndOnlyOnceActive) {
    SceneObject& a =
        Build("{name: A, active: false, components: {Probe: }, children: [{name: B, components: {Probe: }}]}");
    Frames();
    EXPECT_EQ(Trace::Take(), "");
    a.SetActive(true);
    Frames(2);
    EXPECT_EQ(Trace::Take(), "A.create B.create A.enable B.enable A.start B.start ");
    a.SetActive(false);
    a.SetActive(true);
    Frames();
    EXPECT_EQ(Trace::Take(), "A.disable B.disable A.enable B.enable ");
    a.Destroy();
    EXPECT_EQ(Trace::Take(), "A.disable B.disable A.destroy B.destroy ");
}

TEST_F(LifetimeTest, AComponentIsStillCalledInTheStepsItsClassHasOnceTheOthersAreDropped) {
    Probe& probe = MakeProbe("A");  // It has none of the fixed and late steps, and has already been through them.
    probe.onUpdate = [&] { probe.Note("update"); };
    Frames(2);
    probe.SetEnabled(false);
    Frames();
    probe.SetEnabled(true);
    Frames();
    EXPECT_EQ(Trace::Take(), "A.update A.update A.disable A.enable A.update ");
}

// The reference turns empty as soon as Destroy is called, yet the probe itself must stay usable
// until its handler returns, since Note still reads the object's name.
TEST_F(LifetimeTest, AnObjectMayDestroyItselfInItsOwnHandler) {
    Probe& probe = MakeProbe("A");
    const Ref<Probe> ref = &probe;
    probe.onUpdate = [&] {
        probe.Object().Destroy();
        EXPECT_FALSE(ref);
        probe.Note("still-here");
    };
    Frames(2);
    EXPECT_EQ(Trace::Take(), "A.disable A.destroy A.still-here ");

    // A probe made later must not bring the old reference back to life. Using it throws instead of
    // reaching the newcomer.
    MakeProbe("TakesTheSlot");
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Note(""), std::logic_error);
}

TEST_F(LifetimeTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
    Probe& broken = MakeProbe("Broken");
    Probe& sound = MakeProbe("Sound");
    // The field `other` was not set, so using it throws inside Broken's update. The error is
    // logged with the component's type and the object's path, and Sound still gets its update in
    // the same frame.
    broken.onUpdate = [&] { broken.other->Note(""); };
    sound.onUpdate = [&] { sound.Note("update"); };
    Frames();
    EXPECT_TRUE(log.TakeError("Probe on /Broken: used an empty reference to a Probe"));
    EXPECT_EQ(Trace::Take(), "Sound.update ");
}

TEST_F(LifetimeTest, AChildCanBeRescuedFromADyingParent) {
    Probe& room = MakeProbe("Room");
    const Ref<Probe> doll = &MakeProbe("Doll", &room.Object());
    // The parent's OnDestroy runs before its children are destroyed, which leaves time to move one
    // out. By then the child has already been disabled, so it has to be enabled again in its new
    // place.
    room.onDestroy = [&] { doll->Object().SetParent(nullptr); };
    room.Object().Destroy();
    ASSERT_TRUE(doll);
    EXPECT_TRUE(doll->IsActiveAndEnabled());
}

TEST_F(LifetimeTest, ACallbackNeverOutlivesItsOwner) {
    Probe& first = MakeProbe("First");
    Probe& second = MakeProbe("Second");
    Signal<> signal;
    // Second dies while the signal is still being sent, so its own callback must be skipped
    // although the sending has begun.
    signal.Connect(&first, [&] { second.Object().Destroy(); });
    signal.Connect(&second, [] { FAIL(); });
    const Action owned = OwnedBy(&second, [] { FAIL(); });
    BoundCall delayed(&second, "Say");
    delayed.delay = 0.1F;
    // This call is already waiting when Second is destroyed, and the later Run comes after that.
    // Neither may reach Say, even once a full second has passed the delay of 0.1.
    delayed.Run();

    signal();
    owned();
    delayed.Run();
    Seconds(1);
    EXPECT_EQ(Trace::Take(), "Second.disable Second.destroy ");
}

TEST_F(LifetimeTest, AReferenceIsEmptyAfterARestart) {
    const Ref<Probe> ref = &MakeProbe("A");
    Restart();
    MakeProbe("B");
    EXPECT_FALSE(ref);
}

// The name is taken by value because a coroutine keeps its parameters across waits, where a
// reference could dangle. The wait also follows the last note, so the task ends one wait after it.
Task Count(std::string name, int times, Wait wait) {
    for (int i = 0; i < times; ++i) {
        Trace::Add(name + std::to_string(Time::Frame()));
        co_await wait;
    }
}

Task Outer(Task inner) {
    co_await inner;
    Trace::Add("outer");
}

Task Do(Action action) {
    // Tasks start running inside StartTask, so without this wait the action would run before the
    // caller had stored the handle.
    co_await NextFrame();
    action();
    Trace::Add("inner");
}

TEST_F(LifetimeTest, TasksRunAtOnceAndAwaitEachOther) {
    Probe& host = MakeProbe("Host");
    // MakeProbe has used up frame 1, hence t1. The first wait ends in frame 5 and the second in
    // frame 9, the last of the eight, where Outer goes on and the handle turns empty.
    const TaskHandle handle = host.StartTask(Outer(Count("t", 2, WaitSeconds(0.1))));
    EXPECT_EQ(Trace::Take(), "t1 ");
    Frames(8);
    EXPECT_EQ(Trace::Take(), "t5 outer ");
    EXPECT_FALSE(handle);

    // With time standing still, the game task stays in its first wait, while the one on real time
    // goes on from frame 9 to 11.
    Time::SetScale(0);
    host.StartTask(Count("game", 2, WaitSeconds(0.05)));
    host.StartTask(Count("real", 2, WaitRealSeconds(0.05)));
    Frames(10);
    EXPECT_EQ(Trace::Take(), "game9 real9 real11 ");
}

TEST_F(LifetimeTest, ATaskThatEndsItsOwnChainGoesNoFurther) {
    using Ending = std::function<void(Probe&, TaskHandle&)>;
    const Ending endings[] = {
        [](Probe&, TaskHandle& parent) { parent.Stop(); },
        [](Probe& host, TaskHandle&) { host.StopAllTasks(); },
        [](Probe& host, TaskHandle&) { host.Object().SetActive(false); },
        [](Probe& host, TaskHandle&) { host.Object().Destroy(); },
    };
    // Each ending is called from the innermost task. That task still runs on to its next wait and
    // notes "inner", but Outer must not resume to note "outer". Some endings also make the host
    // note its own steps first, so only the end of the trace is compared.
    for (const Ending& end : endings) {
        Probe& host = MakeProbe("Host");
        TaskHandle handle;
        handle = host.StartTask(Outer(Do([&] { end(host, handle); })));
        Frames(3);
        EXPECT_TRUE(Trace::Take().ends_with("inner "));
        EXPECT_FALSE(handle);
    }
}

TEST_F(LifetimeTest, ATasksExceptionEndsItsCallerAndIsLogged) {
    // The exception leaves Do before "inner" and passes through the co_await in Outer before
    // "outer", so the trace stays empty.
    MakeProbe("Host").StartTask(Outer(Do([] { throw std::runtime_error("oops"); })));
    Frames(2);
    EXPECT_EQ(Trace::Take(), "");
    EXPECT_TRUE(log.TakeError("oops"));
}

}  // namespace
}  // namespace Vorn
