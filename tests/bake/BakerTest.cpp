/*
 * Tests the baker end to end on a temporary folder, mostly with a tiny kind of job whose result is
 * easy to foretell. Each test writes sources, calls Run, changes files, options or kinds, and runs
 * again; what one run leaves on disk is what the next one has to judge. The tests cover which jobs
 * run again, which old outputs go, how errors are reported, the order of stages, the shared cache
 * and the paths of copied files.
 */
#include <thread>

#include <gmock/gmock.h>

#include "bake/copy/CopyKind.h"
#include "bake/core/BakeError.h"
#include "bake/core/BakeFiles.h"
#include "bake/core/Baker.h"
#include "support/TempFolder.h"

namespace Vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Each assets/*.txt names the file to make, which then holds the source's own name.
BakeKind NamingKind() {
    return {.name = "naming", .listJobs = [](const BakeFolders& folders) {
                std::vector<BakeJob> jobs;
                for (const auto& source : BakeFiles::List(folders.assets, ".txt")) {
                    const std::string name = folders.NameOf(source);
                    // Captures by value, because the job runs after this loop's variables are
                    // gone. If a.txt holds "one", the job makes the file "one" with the text
                    // "a.txt".
                    jobs.push_back({.name = name, .inputs = {source}, .run = [=] {
                                        const std::string target = BakeFiles::Read(source);
                                        if (target.empty()) throw BakeError(name, 3, "names nothing");
                                        return BakedFiles{{target, name}};
                                    }});
                }
                return jobs;
            }};
}

class BakerTest : public testing::Test {
protected:
    // Reads the members as they are now, so a test can change them between runs.
    BakeReport Run() { return Bake(kinds, options); }
    std::string Output(const std::string& path) const { return BakeFiles::Read(options.folders.share / path); }
    bool Has(const std::string& path) const { return exists(options.folders.share / path); }

    TempFolder folder;
    std::vector<BakeKind> kinds{NamingKind()};
    BakeOptions options{.folders = {folder / "assets", folder / "share"}};
};

TEST_F(BakerTest, RunsOnlyTheJobsWhoseInputToolOrOutputChanged) {
    folder.Write("assets/a.txt", "one");
    folder.Write("assets/b.txt", "two");
    EXPECT_EQ(Run().baked, 2);
    // Writing the same text again must not count as a change, so both jobs stay current.
    folder.Write("assets/a.txt", "one");
    EXPECT_EQ(Run().current, 2);

    folder.Write("assets/a.txt", "uno");
    EXPECT_EQ(Run().baked, 1);
    // The input is as before, but a missing output is reason enough to bake b.txt again.
    remove(folder / "share/two");
    EXPECT_EQ(Run().baked, 1);
    options.tool = "changed";
    // The changed tool makes both jobs due, and the filter lets just one of them run.
    options.only = "b.txt";
    EXPECT_EQ(Run().baked, 1);
    // The output of a.txt must survive a run that was limited to b.txt.
    EXPECT_EQ(Output("uno"), "a.txt");
    options.only = "";
    // Only a.txt is left to do, since b.txt was already baked with the changed tool.
    EXPECT_EQ(Run().baked, 1);
    options.force = true;
    EXPECT_EQ(Run().baked, 2);
}

TEST_F(BakerTest, RemovesFilesThatNoJobMakesAnyMore) {
    for (const std::string name : {"a", "b", "c"}) folder.Write("assets/" + name + ".txt", name);
    Run();
    // The file "b" passes from one job to another: b.txt made it before and a.txt makes it now.
    // Clearing up after b.txt must not delete it.
    folder.Write("assets/a.txt", "b");
    folder.Write("assets/b.txt", "d");
    remove(folder / "assets/c.txt");
    EXPECT_THAT(Run().errors, ElementsAre());
    EXPECT_FALSE(Has("a"));
    EXPECT_EQ(Output("b"), "a.txt");
    EXPECT_FALSE(Has("c"));

    // With no kinds left there are no jobs, so even the last output has no maker.
    kinds.clear();
    Run();
    EXPECT_FALSE(Has("d"));
}

TEST_F(BakerTest, ReportsFailuresAndClashesUntilTheyAreMended) {
    folder.Write("assets/a.txt", "");
    folder.Write("assets/b.txt", "same");
    folder.Write("assets/c.txt", "same");
    // The second round shows that a failed job is not taken for current: nothing has changed, and
    // the same errors come again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Run().errors, ElementsAre("a.txt:3: names nothing", HasSubstr("naming:b.txt and naming:c.txt")));
    }
    // Taking away the empty source and one of the two rivals mends both errors, and b.txt is then
    // the sole maker of "same".
    remove(folder / "assets/a.txt");
    remove(folder / "assets/c.txt");
    EXPECT_THAT(Run().errors, ElementsAre());
    EXPECT_EQ(Output("same"), "b.txt");
}

TEST_F(BakerTest, ALaterStageReadsEarlierOutputsOnTheCallingThread) {
    const auto listJobs = [caller = std::this_thread::get_id()](const BakeFolders& folders) {
        // This input is an output of the naming kind, so it exists only once that kind's jobs have
        // run.
        const auto input = folders.share / "one";
        return std::vector<BakeJob>{{.name = "copy", .inputs = {input}, .run = [=] {
                                         EXPECT_EQ(std::this_thread::get_id(), caller);
                                         return BakedFiles{{"drawn", BakeFiles::Read(input)}};
                                     }}};
    };
    // Put first on purpose: the stage has to decide the order, not the place in the list.
    kinds.insert(kinds.begin(), {.name = "drawing", .stage = BakeStage::Drawn, .listJobs = listJobs});
    folder.Write("assets/a.txt", "one");
    Run();
    // The file "one" now holds "b.txt" instead of "a.txt", and the drawn job must notice this
    // within the same run.
    rename(folder / "assets/a.txt", folder / "assets/b.txt");
    Run();
    EXPECT_EQ(Output("drawn"), "b.txt");
}

TEST_F(BakerTest, AnotherCheckoutTakesSoundCacheEntriesAndBakesDamagedOnes) {
    options.cache = folder / "cache";
    const auto bakeCheckout = [&](const std::string& name) {
        folder.Write(name + "/assets/a.txt", "one");
        // Each checkout has folders of its own and shares only the cache, so a hit shows that
        // entries do not depend on where the sources lie.
        options.folders = {folder / name / "assets", folder / name / "share"};
        const BakeReport report = Run();
        EXPECT_EQ(Output("one"), "a.txt");
        return report.fromCache;
    };
    EXPECT_EQ(bakeCheckout("first"), 0);
    EXPECT_EQ(bakeCheckout("second"), 1);
    const auto entry = BakeFiles::List(options.cache).at(0);
    // One byte short is enough to make the entry damaged. The third checkout must bake for itself,
    // and the check in bakeCheckout still expects the right text.
    resize_file(entry, file_size(entry) - 1);
    EXPECT_EQ(bakeCheckout("third"), 0);
}

TEST_F(BakerTest, CopiesLandWhereTheGameLooksForThem) {
    const std::pair<std::string, std::string> copies[] = {
        {"config.yaml", "config.yaml"},
        {"tables/Parts.csv", "resources/CSVData/Parts.csv"},
        {"scenes/Main.yaml", "resources/Scenes/Main.yaml"},
        {"prefabs/UI/Button.yaml", "resources/Prefabs/UI/Button.yaml"},
        {"authored/Skin/rose.yaml", "resources/Skin/rose.yaml"},
    };
    // Each file holds its own source path, so a copy that landed in another's place would show.
    for (const auto& [source, target] : copies) folder.Write("assets/" + source, source);
    kinds = {CopyKind()};
    Run();
    for (const auto& [source, target] : copies) EXPECT_EQ(Output(target), source);
}

}  // namespace
}  // namespace Vorn
