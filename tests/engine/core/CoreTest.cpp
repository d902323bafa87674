/*
 * Tests the engine's base: records turned into JSON and back, YAML with aliases and tags, angles,
 * file writes, timing notes and the worker pool. Each test stands alone and makes the folder,
 * runtime or pool that it needs, which goes at the end of its scope. Those for the pool use
 * promises to hold its one thread at a known point, so that what is queued behind it cannot begin
 * early.
 */
#include <atomic>
#include <future>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/FrameJournal.h"
#include "engine/core/Json.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/Yaml.h"
#include "engine/core/describe/Type.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace Vorn {
namespace {

// Merry is 4, so writing its position, 1, in place of its value would show.
enum class Mood { Calm, Merry = 4 };
VORN_ENUM(Mood, Calm, Merry)

struct Record {
    // The names are not in alphabetical order, so a writer that sorted its keys would fail the
    // test below.
    static void Describe(Type<Record>& type) {
        type.Field("Zed", &Record::zed)
            .Field("Mood", &Record::mood)
            .Field("At", &Record::at)
            .Field("Name", &Record::name);
    }

    std::int64_t zed = 3;
    Mood mood = Mood::Calm;
    std::vector<Vec2> at;
    std::string name;
};

TEST(RecordTest, JsonKeepsTheListedOrderAndEveryDigit) {
    const std::string text = Json::Write(ToValue(Record{INT64_MIN + 1, Mood::Merry, {{0.1F, NAN}}, "a\xFF"}));
    // The integer has more digits than a double can hold, 0.1F is written as the short text that
    // gives it back, NaN becomes 0.0, and the stray byte becomes the replacement character.
    EXPECT_EQ(text, R"({"Zed":-9223372036854775807,"Mood":4,"At":[{"x":0.1,"y":0.0}],"Name":"a�"})");
    EXPECT_EQ(Json::Write(ToValue(FromValue<Record>(Json::Parse(text, "r")))), text);
}

TEST(RecordTest, ALenientReadPassesOverStrangersButNotWrongKinds) {
    const auto read = [](const std::string& text) {
        return FromValue<Record>(Json::Parse(text, "r"), {.lenient = true});
    };
    // A null leaves the field at its default of 3, and the unknown key is passed over.
    EXPECT_EQ(read(R"({"Zed": null, "Later": 1})").zed, 3);
    // Nesting this deep must end in a DataError too, and not in an exhausted call stack.
    const std::string deep = "{\"At\":" + std::string(100'000, '[') + std::string(100'000, ']') + ",\"Zed\":1}";
    for (const std::string& bad :
         {std::string(R"({"Zed": "1"})"), std::string(R"({"Mood": 1e30})"), std::string("[1]"), deep}) {
        EXPECT_THROW(read(bad), DataError) << bad.substr(0, 20);
    }
}

TEST(YamlTest, AliasesAreExpandedOnlyAsFarAsTheFileCouldHoldAndTagsAreHeard) {
    // Nine levels of ten make a thousand million texts of ten bytes from 300 bytes.
    std::string laughs = "a: &a [laughlaugh, laughlaugh, laughlaugh, laughlaugh, laughlaugh]\n";
    for (char level = 'b'; level <= 'j'; ++level) {
        const char below = static_cast<char>(level - 1);
        // Each level names the one below ten times, so b stands for 50 texts and c for 500.
        laughs += fmt::format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n", level, below);
    }
    EXPECT_THROW(Yaml::Parse(laughs, "laughs.yaml"), DataError);
    // One long text repeated makes few values but many bytes.
    const std::string wide =
        "a: &a " + std::string(4000, 'x') + "\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a]\n" +
        "c: [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\n" +
        "d: [*c, *c, *c, *c, *c, *c, *c, *c]";
    // b stands for 8 x 4,000 = 32,000 bytes, and c and d multiply that again, so a limit on the
    // number of values alone would not stop it.
    EXPECT_THROW(Yaml::Parse(wide, "wide.yaml"), DataError);

    std::vector<std::string> heard;
    const auto tagged = [&heard](const std::string& keys, std::string_view tag) {
        heard.push_back(keys + "=" + std::string(tag));
    };
    const Value shared = Yaml::Parse("a: &a {x: !seconds 8, y: !text '8'}\nb: *a\nc: [!text z]", "shared.yaml", tagged);
    EXPECT_EQ(shared["b"]["x"].AsNumber(), 8);
    EXPECT_EQ(shared["b"]["y"].AsText(), "8");
    // An alias reports the tags again under its own path. The tag inside the list c is not
    // reported.
    EXPECT_EQ(fmt::format("{}", fmt::join(heard, " ")), "a.x=seconds a.y=text b.x=seconds b.y=text");
}

TEST(MathTest, EulerAnglesComeBackFromTheirRotation) {
    // The plain numbers are compared, so 270 must not come back as -90. With x at 90 the y and z
    // turns share one axis, and the answer wanted is the one with z at 0.
    for (const Vec3& angles : {Vec3(0), Vec3(0, 180, 0), Vec3(0, 0, 270), Vec3(20, 300, 45), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05F)
            << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST(FilesTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    using enum Files::WriteStep;
    LogWatch log;
    const TempFolder folder;
    const auto file = folder / "new/record";
    ASSERT_TRUE(Files::Write(file, "old"));
    // Each step of a write fails in turn, for as long as its fault is in scope.
    for (const auto broken : {Open, Write, Sync, Rename}) {
        const Files::WriteFault fault([broken](Files::WriteStep step, const auto&) { return step == broken; });
        EXPECT_FALSE(Files::Write(file, "new"));
        EXPECT_TRUE(log.TakeWarning("record"));
        EXPECT_EQ(Files::Read(file), "old");
        // The one entry is the record itself, so no half-written file lies beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);
    }
}

TEST(FrameJournalTest, NotesCountUnderTheirOwnNamesOnlyWhileAJournalIsKept) {
    const Runtime runtime;
    { const FrameJournal::Note unkept("draw"); }
    FrameJournal& journal = Runtime::Get<FrameJournal>();
    EXPECT_TRUE(journal.Take().empty());
    {
        const FrameJournal::Note outer("draw");
        // Each turn of the loop makes a note and ends it at once, inside the outer one. The two
        // share a name, and so one entry with a count of 2, and their time is part of the outer
        // note's.
        for (int i = 0; i < 2; ++i) const FrameJournal::Note inner("decode picture");
    }
    const std::vector<FrameJournal::Entry> entries = journal.Take();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].what, "draw");
    EXPECT_EQ(entries[0].count, 1);
    EXPECT_EQ(entries[1].count, 2);
    EXPECT_GE(entries[0].milliseconds, entries[1].milliseconds);
    EXPECT_TRUE(journal.Take().empty());
}

TEST(WorkerPoolTest, AJobNotBegunIsTakenBackWhileOneRunningIsWaitedFor) {
    std::promise<void> begun;
    std::promise<void> release;
    std::atomic<bool> ended = false;
    std::atomic<bool> queuedRan = false;
    {
        WorkerPool pool(1);
        const WorkerPool::Ticket busy = pool.Add([&] {
            begun.set_value();
            release.get_future().wait();
            // Were TakeBack not to wait, this pause would let it return before ended is set.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ended = true;
        });
        const WorkerPool::Ticket queued = pool.Add([&] { queuedRan = true; });
        // A job that has not begun can be taken back, so the test first waits until busy holds the
        // thread.
        ASSERT_EQ(begun.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_TRUE(pool.TakeBack(queued));
        EXPECT_FALSE(pool.TakeBack(queued));

        const std::jthread releaser([&] { release.set_value(); });
        EXPECT_FALSE(pool.TakeBack(busy));
        EXPECT_TRUE(ended);
        EXPECT_FALSE(pool.TakeBack(busy));
    }
    // Read once the pool has gone, when no job can still be about to run.
    EXPECT_FALSE(queuedRan);
}

TEST(WorkerPoolTest, AJobAddedFirstGoesAheadAndOneDroppedOnceBegunIsNotWaitedFor) {
    std::promise<void> begun;
    std::promise<void> release;
    std::vector<int> order;  // Written by the pool's one thread alone.
    WorkerPool pool(1);
    const WorkerPool::Ticket busy = pool.Add([&] {
        begun.set_value();
        release.get_future().wait();
    });
    ASSERT_EQ(begun.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    pool.Add([&] { order.push_back(1); });
    const WorkerPool::Ticket dropped = pool.Add([&] { order.push_back(2); });
    pool.AddFirst([&] { order.push_back(3); });
    std::promise<void> ended;
    pool.Add([&] {
        order.push_back(4);
        ended.set_value();
    });

    EXPECT_FALSE(pool.Drop(busy)) << "which would wait for ever, were it to wait";
    EXPECT_TRUE(pool.Drop(dropped));
    EXPECT_FALSE(pool.Drop(dropped));
    // Given only now, so that the calls above find busy still running and the others still queued.
    release.set_value();
    ended.get_future().wait();
    // The queue was 1 and 2, then 3 in front and 4 behind; without 2 that leaves 3, 1, 4. Waiting
    // for ended makes the thread's writes visible here.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 4}));
}

}  // namespace
}  // namespace Vorn
