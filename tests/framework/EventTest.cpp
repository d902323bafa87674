/*
 * Checks how calls and events are delivered: through delegate lists, through signals fed with
 * untyped values, through the play data router and through the packet manager. Listeners append a
 * mark to a string when reached, so one comparison shows who was called, how often and in what
 * order. Failures inside a call are expected in the log and not as exceptions in the test.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentTypes.h"
#include "framework/events/EventDelegateList.h"
#include "framework/events/PlayDataManager.h"
#include "framework/packets/PacketCallbackBase.h"
#include "framework/packets/PacketManager.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {

namespace {

struct Diary final : Component {
    // Registers both members by name, which lets YAML fill the list and lets a bound call find
    // Note.
    static void Describe(Type<Diary>& type) { type.Field("calls", &Diary::calls).Method("Note", &Diary::Note); }
    void Note(std::string word) { text += word; }

    EventDelegateList calls;
    std::string text;
};

class EventTest : public FrameworkTest {
protected:
    EventTest() { ComponentTypes::Instance().Add<Diary>(); }

    // Makes a call that notes its word and then runs the given action. The word comes first, so it
    // is kept even when the action throws.
    BoundCall::Plain Noting(
        std::string word, Action then = [] {}) {
        return std::make_shared<const Action>([this, word, then] {
            text += word;
            then();
        });
    }

    std::string text;
};

TEST_F(EventTest, AListRunsOnPastFailuresOneShotsAndRemovals) {
    EventDelegateList list;
    // Held in a variable because the same pointer is added from inside the list and later used to
    // remove it.
    const auto twice = Noting("e");
    // Removing itself while the list runs must not make the pass skip b, the next entry.
    list.Add(Noting("a", [&] { list.RemoveAt(0); }));
    list.Add(Noting("b", [] { throw std::runtime_error("broken"); }), true);
    list.Add(Noting("c"), true);
    // An empty entry must not stop the pass either.
    list.DirectAdd({});
    list.Add(Noting("d", [&] { list += twice; }));
    list.Execute();
    list.Execute();

    // The first pass gives "abcde", since e, added by d, still runs in it. The one-shot calls are
    // gone afterwards, even b, which threw. In the second pass d adds e again, but it is already
    // listed, so "de" follows and a single Remove takes it out.
    EXPECT_EQ(text, "abcdede");
    EXPECT_TRUE(log.TakeError("broken"));
    EXPECT_TRUE(list.Remove(twice));
    EXPECT_FALSE(list.Remove(twice));
}

TEST_F(EventTest, BoundCallsFollowACloneWaitAndAreCancelled) {
    SceneObject& original = Build(R"(
name: Original
components:
  Diary:
    calls: [{call: Diary.Note, args: [now]}, {call: Diary.Note, args: [later], delay: 0.5}])");
    // The calls were bound in the original; after cloning they must write to the clone's Diary and
    // leave the original's text empty.
    Diary& diary = original.Clone().RequireComponent<Diary>();
    diary.calls.Execute();
    Seconds(1);
    diary.calls.Execute();
    // The second run notes "now" at once and has "later" waiting for half a second. Cancelling
    // drops it, so the last second adds nothing.
    diary.calls.Cancel();
    Seconds(1);

    EXPECT_EQ(diary.text, "nowlaternow");
    EXPECT_EQ(original.RequireComponent<Diary>().text, "");
    EXPECT_THAT(BoundMethodNames(original), testing::Contains("Note"));
}

TEST_F(EventTest, ACallWhoseTargetIsGoneIsPassedOver) {
    Diary& diary = SceneObject::Create("Diary").AddComponent<Diary>();
    EventDelegateList list;
    list.Add(BoundCall(&diary, "Note"));
    // An equal target and method count as the same call, so the list keeps one.
    list.Add(BoundCall(&diary, "Note"));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.IsValid());
    diary.Object().Destroy();
    // The frame lets the destruction finish before the list is asked again.
    Frames();
    EXPECT_FALSE(list.IsValid());
    list.Execute();
}

TEST_F(EventTest, ValidInvokeChecksCountAndExactTypes) {
    Signal<int, const std::string&> signal;
    signal.Connect(&SceneObject::Create("Owner"),
                   [&](int number, const std::string& word) { text += std::to_string(number) + word; });
    // The first two offers fit, an empty value passing for the string as an empty one. 3L is a
    // long and not an int, and the last offer is one value short, so both are refused and logged.
    const std::vector<std::any> offers[] = {{1, std::string("a")}, {2, {}}, {3L, std::string("c")}, {4}};
    for (const auto& values : offers) DelegateExtension::ValidInvoke(signal, values);
    EXPECT_EQ(text, "1a2");
    EXPECT_TRUE(log.TakeError("Parameters Error"));
}

struct Pupil final : Component, IPlayDataCallbackBase {
    std::vector<EventSubscription> PlayDataSubscriptions() override {
        // Entries without a method arrive at PlayDataResultCallback; the two with one are called
        // directly with the values sent.
        return {{MAJOR::TUTORIAL, TUTORIAL::SELECT_HAIR},
                {MAJOR::TUTORIAL, TUTORIAL::CONFIRM},
                {7, 0},
                {0, 9, EventMethod::Of("Count", this, &Pupil::Count)},
                {0, 9, EventMethod::Of("Nudge", this, &Pupil::Nudge)}};
    }
    bool ValidPlayDataRecvState() const override { return listening; }
    void PlayDataResultCallback(std::uint16_t, std::uint16_t minor, std::int16_t) override {
        heard += std::to_string(minor);
        // Unsubscribes from inside the callback, while the router is still delivering.
        if (leaves) RemovePlayDataBaseCallback();
    }
    void AddPlayDataBaseCallback() override { PlayDataManager::Instance().AddPlayDataCallback(this); }
    void RemovePlayDataBaseCallback() override { PlayDataManager::Instance().RemovePlayDataCallback(this); }
    void OnCreate() override { AddPlayDataBaseCallback(); }
    void Count(int number) { heard += std::to_string(number); }
    void Nudge() { heard += "!"; }

    bool listening = true;
    bool leaves = false;
    std::string heard;
};

TEST_F(EventTest, PlayEventsReachThoseWhoWantThem) {
    SceneObject& object = SceneObject::Create("Class");
    Pupil& leaver = object.AddComponent<Pupil>();
    Pupil& keen = object.AddComponent<Pupil>();
    Pupil& deaf = object.AddComponent<Pupil>();
    // This one registers in OnCreate and is then destroyed; the events below must get past it.
    object.AddComponent<Pupil>().Destroy();
    Frames();
    leaver.leaves = true;
    deaf.listening = false;
    // A repeated registration must not double what keen hears.
    keen.AddPlayDataBaseCallback();

    PlayDataManager& router = PlayDataManager::Instance();
    TutorialProc& tutorial = router.Tutorial();
    tutorial.AddCharacter();
    tutorial.SelectHair();
    tutorial.Confirm();
    const std::vector<std::any> offers[] = {{8}, {8.0}, {std::any()}, {8, 8}};
    // Count takes one int, so just {8} reaches it; an empty value does not pass for an int. Nudge
    // takes nothing and runs for all four offers, which makes "8!!!!".
    for (const auto& values : offers) tutorial.SendParameterCallback(9, values);
    // Drops the subscriptions, so the Confirm after it is heard by no one.
    router.Initialize();
    tutorial.Confirm();

    EXPECT_EQ(leaver.heard, "1");
    EXPECT_EQ(keen.heard, "148!!!!");
    EXPECT_EQ(deaf.heard, "");
    // 256 has the low byte 0, the major under which Count and Nudge heard the tutorial.
    EXPECT_EQ(router.GetPlayDataProc(MAJOR{256}), &tutorial);
    EXPECT_EQ(router.GetPlayDataProc(MAJOR{1}), nullptr);
}

TEST_F(EventTest, APacketsResultReachesItsEnabledListenersAndTheManager) {
    struct Ping final : BasePacket {
        Ping() : BasePacket(ServerType::GameServer, 2) {
            // Receiver 3 turns the packet into the result listeners get: -1 for an error, 5
            // otherwise.
            _packetReceiver[3] = [](std::uint16_t, const std::any&, bool isError) { return isError ? -1 : 5; };
        }
    };
    struct Listener final : PacketCallbackBase {
        Listener() { _state = PacketRegistration::Enabled; }
        std::vector<EventSubscription> PacketSubscriptions() override { return {{2, 3}}; }
        void PacketResultCallback(std::uint16_t, std::uint16_t, std::int16_t result) override {
            results.push_back(result);
        }
        std::vector<int> results;
    };
    PacketManager& packets = PacketManager::Instance();
    packets.OnPacketResult.Connect(
        &packets, [&](auto, auto, auto result, const std::string& error) { text += std::to_string(result) + error; });
    // No packet is registered yet, so this leaves no result.
    packets.OnRecv(2, 3, 0);
    packets.AddPacket(std::make_shared<Ping>());
    Listener& listener = SceneObject::Create("Listener").AddComponent<Listener>();
    packets.OnRecv(2, 3, 0);
    // Ping has no receiver 4, so nothing is reported.
    packets.OnRecv(2, 4, 0);
    listener.SetEnabled(false);
    // The disabled listener misses this error, but the manager's own signal still carries it,
    // hence "-1lost" in text alone.
    packets.OnRecv(2, 3, std::string("lost"), true);

    EXPECT_EQ(listener.results, std::vector{5});
    EXPECT_EQ(text, "5-1lost");
}

}  // namespace

}  // namespace Vorn
