/*
 * Checks the life of the game's root: its startup steps, the managers it updates, pausing, network
 * state, and singletons across scene changes. Worker counts its updates and writes down pauses, so
 * the tests can tell who was called in a pass. The root starts on the first GameManager::Instance,
 * so whatever it should find at startup must be set before that.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "framework/behaviour/ComponentCacher.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "framework/behaviour/SceneSingleton.h"
#include "framework/root/GameManager.h"
#include "framework/root/NetworkReachabilityState.h"
#include "framework/root/StartUpSteps.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {

namespace {

struct Worker final : BaseManager, ManagerUpdate, ManagerFixedUpdate, IPause, IUnPause {
    void Update() override {
        ++updates;
        // The hook is emptied before it runs, so it acts once and may safely outlast the change to
        // its own field.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    void FixedUpdate() override { ++fixedSteps; }
    void Pause() override { heard += "pause "; }
    void UnPause() override { heard += "resume "; }

    int updates = 0;
    int fixedSteps = 0;
    std::string heard;
    Action onUpdate;
};

struct Keeper final : DontDestroyOnLoadObject<Keeper> {
    // Logged for the instance that is kept; a duplicate must leave no such line.
    void OnInstanceCreated() override { Log::Info("created {}", ToString()); }
};

struct Local final : SceneSingleton<Local> {};

using RootTest = FrameworkTest;

TEST_F(RootTest, TheStepsRunOnceInOrderPastAFailure) {
    std::string order;
    // The second step throws and the third must still run. The words also show the state during
    // startup: not yet online, and not yet kept awake, or "online" or "late" would appear.
    Runtime::Get<StartUpSteps>().steps = {
        [&] { order += GameManager::NetworkState().IsOnLine() ? "online " : "first "; },
        [] { throw std::runtime_error("no table"); },
        [&] { order += device.keptAwake ? "late" : "last"; },
    };
    GameManager& root = GameManager::Instance();
    // Held as a Ref, which turns false when the object is destroyed. A second root takes its
    // object with it and does not repeat the steps.
    const Ref<SceneObject> second = &SceneObject::Create("Second");
    second->AddComponent<GameManager>();

    EXPECT_FALSE(second);
    EXPECT_EQ(&GameManager::Instance(), &root);
    EXPECT_EQ(order, "first last");
    EXPECT_TRUE(log.TakeError("no table"));
    EXPECT_TRUE(device.keptAwake);
    EXPECT_EQ(Time::TargetFrameRate(), 40);
}

TEST_F(RootTest, ManagersMayComeAndGoDuringAPass) {
    Worker first;
    Worker second;
    auto doomed = std::make_unique<Worker>();
    std::unique_ptr<Worker> added;
    // Workers are updated without being added by hand, so this is a second registration and must
    // not double the count.
    GameManager::Instance().AddManagerInterface(&second);
    // During the first pass, first removes itself, doomed dies before its turn, and added is
    // created. The new one joins the pass already running, so it reaches 2 updates in two frames.
    first.onUpdate = [&] {
        GameManager::Instance().RemoveManagerInterface(&first);
        doomed.reset();
        added = std::make_unique<Worker>();
    };
    Frames(2);
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(second.updates, 2);
    EXPECT_EQ(second.fixedSteps, 2);
    EXPECT_EQ(added->updates, 2);
}

TEST_F(RootTest, APauseStopsPlayTimeAndIsHeardOnce) {
    Worker listener;
    GameManager& root = GameManager::Instance();
    root.AddPauseResumeInterface(&listener);
    // Not paused yet, so this is not heard.
    root.UnPause();
    root.Pause(true);
    // Pausing again is neither heard nor takes away the tutorial mark of the first pause.
    root.Pause(false);
    Seconds(1);
    EXPECT_TRUE(root.IsTutorialPause());
    root.UnPause();
    Seconds(0.5F);
    EXPECT_EQ(listener.heard, "pause resume ");
    // The paused second does not count: 0.5 and not 1.5.
    EXPECT_NEAR(root.PlayTime(), 0.5F, 1e-4F);
}

TEST_F(RootTest, ReachabilityIsReportedWhenItChanges) {
    std::vector<NetworkReachability> changes;
    GameManager::NetworkState().StateChangeCallback.Connect(&GameManager::Instance(),
                                                            [&](NetworkReachability now) { changes.push_back(now); });
    // Three frames pass in each state, but each change is reported once.
    Frames(3);
    EXPECT_TRUE(GameManager::NetworkState().IsOnLine());
    device.reachability = NetworkReachability::NotReachable;
    Frames(3);
    EXPECT_EQ(changes, std::vector({NetworkReachability::ViaLocalNetwork, NetworkReachability::NotReachable}));
}

TEST_F(RootTest, APersistentSingletonOutlivesItsSceneAndALocalOneDoesNot) {
    ComponentTypes::Instance().Add<Keeper, Local>();
    WriteResource("Scenes/One.yaml",
                  "[{name: Top, components: {Local: {}}, children: [{name: First, components: {Keeper: {}}}]}]");
    WriteResource("Scenes/Two.yaml", "[{name: Second, components: {Keeper: {}}}]");
    // Keeper sits below Top here, yet has to survive the scene, so it is moved to the root and its
    // path becomes "/First".
    World::Instance().LoadSceneNow("One");
    EXPECT_NE(Local::Instance(), nullptr);
    World::Instance().LoadSceneNow("Two");

    EXPECT_EQ(Local::Instance(), nullptr);
    EXPECT_EQ(Keeper::Instance()->Object().Path(), "/First");
    // The newcomer gives way to the kept instance, and its whole object goes with it.
    EXPECT_EQ(World::Instance().Find("Second"), nullptr);
    EXPECT_TRUE(log.TakeInfo("created [Keeper] First"));
    EXPECT_FALSE(log.TakeInfo("Second"));

    // Surviving a scene change does not mean surviving a restart.
    Restart();
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST_F(RootTest, TheComponentCacheLooksAgainForWhatIsMissingOrDestroyed) {
    SceneObject& object = SceneObject::Create("Object");
    // A miss must not be remembered, or the component added next would not be found.
    EXPECT_EQ(ComponentCacher::GetComponent<Local>(object), nullptr);
    Local& first = object.AddComponent<Local>();
    EXPECT_EQ(ComponentCacher::GetComponent<Local>(object), &first);
    // No frame runs before the next lookup, so the cache must notice at once that its entry is
    // destroyed.
    first.Destroy();
    Local& second = object.AddComponent<Local>();
    EXPECT_EQ(ComponentCacher::GetComponent<Local>(object), &second);
}

}  // namespace

}  // namespace Vorn
