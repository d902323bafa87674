/*
 * Checks what a download leaves behind when it fails, is refused, runs out of time or is cut off
 * by the end of the game. EveryDownloadTest repeats its cases for three ways of fetching a list,
 * and Download hides their differences behind one call. The other tests cover the manifest, the
 * download list and the queue of default bundles. They break a file on the server, run the task to
 * its end, and then compare the reported errors, the received requests and the files on disk.
 */
#include "content/ContentTest.h"
#include "framework/resources/ResourceLoad.h"

namespace Vorn {
namespace {

using Fault = ContentServer::Fault;

enum class Way { Frames, Worker, Blocking };

/// What holds for each of the three ways to download a list.
class EveryDownloadTest : public ContentTest, public testing::WithParamInterface<Way> {
protected:
    // Clears the errors first, so a check after it sees those of this call alone. Two ways return
    // tasks that Finish must step through frames; the blocking one has done its work when it
    // returns, and takes the hashes, the folder and the recording of results from its caller.
    void Download(const Names& names) {
        errors.clear();
        if (GetParam() == Way::Frames) return Finish(Manager().BundleDownLoad(names, {}, onError, {}));
        if (GetParam() == Way::Worker) return Finish(Manager().BundleDownLoadListThread(names, onError, {}));

        std::vector<Hash128> hashes;
        // The hashes are gathered in the order of the names, so the two lists match by position.
        for (const std::string& name : names) hashes.push_back(Manager().GetAssetBundleHash(name));
        const auto record = [](const std::string& name, Hash128 hash) {
            Manager().BundleInfo().SetBundleInfo(name, hash);
        };
        Manager().BundleDownLoadforThread(names, hashes, DataFolder(), {}, onError, record, {});
    }
};

// The new text gives dyes another hash than the cached copy has. After a failure the old file and
// the old record must still be there byte for byte, yet IsCached must say no, because the copy no
// longer fits the manifest.
TEST_P(EveryDownloadTest, OnlyAWholeBundleReplacesTheCachedOne) {
    DownloadAll();
    const std::string cached = FileText("Bundle/dyes");
    const std::string record = FileText("bundleInfo.data");
    std::string text;
    for (int number = 0; number < 2000; ++number) text += std::to_string(number * number);
    pack.bundles[2].assets["Rose.txt"] = text;
    pack.bundles.push_back({"later"});
    StartWithManifest();

    // Two bundles are asked for but one request is expected: the first failure ends the list, so
    // `later` is never requested and adds no second error.
    const auto expectRefusal = [&](std::string_view error) {
        Download({"dyes", "later"});
        EXPECT_THAT(errors, ElementsAre(HasSubstr(error)));
        EXPECT_THAT(server.TakeRequests(), ElementsAre("/velvanique-live/Linux/dyes")) << error;
        EXPECT_EQ(FileText("Bundle/dyes"), cached) << error;
        EXPECT_EQ(FileText("bundleInfo.data"), record) << error;
        EXPECT_FALSE(Manager().IsCached("dyes")) << error;
    };
    const std::pair<Fault, const char*> faults[] = {
        {Fault::NotFound, "HTTP 404"},
        {Fault::ServerError, "HTTP 500"},
        {Fault::Stall, "Less than 1024 bytes a second arrived for 1 seconds"},
        {Fault::CutShort, "partial file"},
        {Fault::Empty, GetParam() == Way::Frames ? "Not Found Bundle : dyes" : "Not a bundle"},
        {Fault::Garbage, "Not a bundle"},
        {Fault::HalfAFile, "Not a bundle"},
        {Fault::FlippedByte, "Damaged bundle"},
        {Fault::ZipBomb, "Oversized bundle"},
        {Fault::Crowd, "Overcrowded bundle"},
    };
    for (const auto& [fault, error] : faults) {
        server.Break("dyes", fault);
        expectRefusal(error);
    }

    // Publishing lifts the last fault on dyes, so the next refusal can come from the disk alone.
    server.Publish(pack);
    {
        // The write fault lasts as long as this object, so the block must close before the
        // download that is meant to succeed.
        const Files::WriteFault fullDisk([](Files::WriteStep step, auto&) { return step == Files::WriteStep::Write; });
        expectRefusal("Cannot write");
    }

    Download({"dyes", "later"});
    EXPECT_THAT(errors, IsEmpty());
    // A new run shows that the result was kept on disk and not just in the memory of the manager.
    StartWithManifest();
    EXPECT_TRUE(Manager().IsCached("dyes") && Manager().IsCached("later"));
    EXPECT_EQ(ResourceLoad::Load<TextAsset>("Dyes", "Rose.txt")->text, text);
}

// Bundles lie in the Bundle folder beside the file `save`. From there `art/../../save` goes into
// art, back to Bundle, up to the data folder and so reaches `save`. An absolute path, a backslash,
// and names that stand for a folder or for nothing are refused as well.
TEST_P(EveryDownloadTest, ANameThatLeavesTheCacheIsRefused) {
    const auto save = folder.Write("data/save", "hers");
    const Names names{"../save", "art/../../save", save.string(), "..\\save", "..", ".", "art/", ""};
    for (const std::string& name : names) pack.bundles.push_back({name});
    StartWithManifest();

    for (const std::string& name : names) {
        Download({name});
        EXPECT_THAT(errors, ElementsAre(HasSubstr("Unsafe bundle name"))) << name;
        EXPECT_FALSE(Manager().IsCached(name)) << name;
    }
    // The refusal comes before the network and the record: no request is sent and bundleInfo.data
    // is never created.
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    EXPECT_EQ(FileText("save"), "hers");
    EXPECT_EQ(FileText("bundleInfo.data"), "missing");
}

INSTANTIATE_TEST_SUITE_P(, EveryDownloadTest, testing::Values(Way::Frames, Way::Worker, Way::Blocking));

using DownloadTest = ContentTest;

// A manifest that cannot be read must not make cached bundles look obsolete. The inputs go from
// bytes that are no archive, through an archive without the entry, to JSON of the wrong shape and
// a hash that is refused.
TEST_F(DownloadTest, ABadManifestIsReportedAndDeletesNothing) {
    DownloadAll();
    const auto manifest = [](std::string json) { return ContentPack::Zip({{"assetbundlemanifest", std::move(json)}}); };
    for (const std::string& bytes :
         {std::string("garbage"), ContentPack::Zip({}), ZipBomb(), manifest("{"), manifest("{}"), manifest("[1]"),
          manifest(R"({"bundles": null})"), manifest(R"({"bundles": [{"name": "dyes", "hash": "12"}]})")}) {
        server.Replace("Linux", bytes);
        Restart();
        errors.clear();
        Finish(Manager().ManifestFileInfoDownLoad(onError));
        // This download needs the manifest too, so the same message arrives a second time, once
        // from each task.
        Finish(Manager().BundleDownLoad("dyes", {}, onError, {}));
        Manager().HashCachingDataDelete();
        EXPECT_THAT(errors, ElementsAre("Manifest Download Fail", "Manifest Download Fail"));
        EXPECT_TRUE(Manager().IsCached("dyes"));
    }

    // A manifest that the server does not have gives two messages from one call, although one
    // request is sent.
    server.Break("Linux", Fault::NotFound);
    server.TakeRequests();
    errors.clear();
    Finish(Manager().ManifestFileInfoDownLoad(onError));
    EXPECT_THAT(errors, ElementsAre("Manifest Download Fail", "FilesizeInfo Download Fail"));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("/velvanique-live/Linux/Linux"));
}

TEST_F(DownloadTest, ADownloadEndsAtItsTimeOutOrWithTheNetwork) {
    server.Replace("DownloadList.csv", "index,assetBundleName\nint,string\n1,Dyes\n");
    Finish(Manager().DownloadListDataLoad(onError, 60));
    EXPECT_TRUE(Manager().IsDownloadBundle());

    StartWithManifest();
    server.Replace("PreferenceData.csv", "Key,Value");
    server.Break("PreferenceData.csv", Fault::Stall);
    // The limit of 0.5 is below the stall setting of 1 made in Connect, so the time-out is
    // reported before the stall would be.
    Finish(Manager().PreferenceDataLoad(onError, 0.5F));

    server.Break("dyes", Fault::Stall);
    // Passed as the progress callback, this takes the network away while the download is under
    // way.
    const auto unplug = [this](float) { device.reachability = NetworkReachability::NotReachable; };
    Finish(Manager().BundleDownLoad("dyes", unplug, onError, {}));
    EXPECT_THAT(errors, ElementsAre("Time Out", "Network NotReachable"));
}

// The task is started but not finished, so the worker is still waiting for the stalled server when
// Restart ends the run. It must neither report an error to the old callback nor record the bundle.
TEST_F(DownloadTest, TheGameCanEndWhileAWorkerWaits) {
    StartWithManifest();
    server.Break("dyes", Fault::Stall);
    CommonUtility::StartCoroutine(Manager().BundleDownLoadThread("dyes", onError, {}));
    EXPECT_TRUE(Manager().IsThreadDownLoading());
    Restart();
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_FALSE(Manager().IsCached("dyes"));
}

TEST_F(DownloadTest, TheQueueGoesOnWhereItFailedAndWeighsItsProgressBySize) {
    Names finished;
    std::vector<float> shares;
    int ends = 0;
    const auto run = [&] {
        Finish(Manager().DefaultBundleDownLoad(
            0, [&](int, int, float share, auto&) { shares.push_back(share); },
            [&](const std::string& name) { finished.push_back(name); }, onError, {}));
    };
    StartWithManifest();
    // Runs the empty queue before the callback is connected, so `ends` counts later runs alone.
    run();
    Manager()._defaultResourceLoadedCallback.Connect(&GameManager::Instance(), [&] { ++ends; });
    // The repeated Hats is queued once and the unknown name is turned away with a log line, which
    // leaves Hats and dyes.
    for (const char* name : {"Hats", "unknown", "Hats", "dyes"}) Manager().AddDownLoadList(name, false);
    EXPECT_TRUE(log.TakeInfo("InValid : unknown"));
    // With sizes 100 and 300, a finished Hats makes up 100 / 400 = 0.25 of the whole, which is the
    // first share the resumed run reports.
    Manager().BundleInfo().SetBundleFileInfo("hats", 100);
    Manager().BundleInfo().SetBundleFileInfo("dyes", 300);

    server.Break("dyes", Fault::ServerError);
    run();
    EXPECT_THAT(errors, ElementsAre("HTTP 500 dyes"));
    EXPECT_EQ(ends, 0);

    server.Publish(pack);
    shares.clear();
    run();
    // The list is not cleared between the runs, so a single Hats proves that the second run did
    // not fetch it again.
    EXPECT_THAT(finished, ElementsAre("Hats", "dyes"));
    EXPECT_EQ(shares.front(), 0.25F);
    EXPECT_EQ(shares.back(), 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Vorn
