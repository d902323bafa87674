/*
 * The cache of downloaded bundles is put through damage, deletion, overlapping loads and repeated
 * packing. Most tests begin with DownloadAll, then alter files under data/ directly and watch how
 * the manager's records, the files on disk and the loaded bundles keep in step. Coroutines advance
 * only while Finish or Frames drives them, so a callback's answers are checked after that. Bundle
 * names are written in mixed case on purpose, since records and files use lower case.
 */
#include "content/ContentTest.h"
#include "engine/core/Json.h"
#include "framework/resources/ResourceLoad.h"

namespace Vorn {
namespace {

using CacheTest = ContentTest;
using testing::AllOf;
using testing::Not;

TEST_F(CacheTest, TheRecordsArePlainJsonAndStartEmptyWhenDamaged) {
    DownloadAll();
    const Value cloth = Json::Parse(FileText("bundleInfo.data"), "record")["_bundleHashInfo"].Items().at(1);
    EXPECT_EQ(cloth["_bundleName"].AsText(), "art/cloth");
    EXPECT_THAT(cloth["_bundleHash"].AsText(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(ResourceLoad::GetFileSize("Art/Cloth"), FileText("Bundle/art/cloth").size());

    // Five billion does not fit into 32 bits, whose limit is about 4.29 billion. The size has to
    // survive both the file and the restart unshortened.
    Manager().BundleInfo().SetBundleFileInfo("big", 5'000'000'000);
    ASSERT_TRUE(Manager().BundleInfo().SaveBundleFileInfo());
    Restart();
    EXPECT_TRUE(Manager().BundleInfo().Sizes().FileValidCheck("big", 5'000'000'000));

    // Two kinds of damage: the first record is valid JSON with a number in place of the list,
    // while the second cannot be read as text at all. Both must lead to empty records, and both
    // files must go.
    folder.Write("data/bundleInfo.data", R"({"_bundleHashInfo": 7})");
    folder.Write("data/bundlefileInfo.data", "\xFF");
    Manager().BundleInfo().InitializeBundleInfo();
    EXPECT_FALSE(Manager().GetAssetBundleHash("dyes").IsValid());
    EXPECT_EQ(ResourceLoad::GetFileSize("big"), 0);
    EXPECT_EQ(FileText("bundleInfo.data") + FileText("bundlefileInfo.data"), "missingmissing");
}

TEST_F(CacheTest, DeletingStaysInsideTheCache) {
    DownloadAll();
    const auto save = folder.Write("data/save", "hers");
    // One name climbs out with dots and the other is absolute, which std::filesystem's / operator
    // would take in place of the cache folder. Each is entered in the records first, so that
    // clearing by record meets it as well as deleting by name.
    for (const std::string& name : {std::string("../save"), save.string()}) {
        Manager().BundleInfo().SetBundleInfo(name, {1, 2});
        Manager().HashCachingDataDelete();
        Manager().DeleteCachingData(name);
    }
    Manager().DeleteCachingData("HATS");
    EXPECT_EQ(FileText("save"), "hers");
    EXPECT_EQ(FileText("Bundle/hats"), "missing");
    EXPECT_THAT(FileText("bundleInfo.data"), testing::Not(testing::ContainsRegex("hats|save")));
    EXPECT_TRUE(Manager().IsCached("dyes"));
}

TEST_F(CacheTest, CallersThatOverlapShareOneLoadAndItsFailure) {
    DownloadAll();
    folder.Write("data/Bundle/hats", "damaged");
    std::vector<LoadedAssetBundle> answers;
    const auto note = [&](LoadedAssetBundle bundle) { answers.push_back(bundle); };

    // This load is stopped at once and must neither answer nor hinder the later ones, so only four
    // answers are expected.
    CommonUtility::StartCoroutine(Manager().LoadAsyncBundle("dyes", note)).Stop();
    // Both spellings of a name wait for the same load. The damaged hats answer null to each of
    // their callers, and the dyes hand the same bundle to both.
    for (const char* name : {"hats", "Hats", "dyes", "DYES"}) Manager().LoadAsync(name, note);
    Frames(2);
    const LoadedAssetBundle dyes = Manager().LoadSync("dyes");
    ASSERT_TRUE(dyes);
    EXPECT_THAT(answers, ElementsAre(nullptr, nullptr, dyes, dyes));

    // Four requests have gone out for the dyes, yet clearing them once is enough to unload them.
    ResourceLoad::ClearBundle("Dyes", false);
    EXPECT_THAT(Manager().LoadedAssetBundles(), IsEmpty());
}

TEST_F(CacheTest, ADamagedBundleIsDeletedWithItsHashSoThatTheNextDownloadFetchesItAgain) {
    DownloadAll();
    folder.Write("data/Bundle/dyes", "damaged");
    folder.Write("data/Bundle/hats", "");
    StartWithManifest();
    // The file is already damaged here, but the record still holds its hash. Only opening the
    // bundle reveals the damage, and the loads below do so, once directly and once through a
    // coroutine.
    EXPECT_TRUE(Manager().IsCached("dyes")) << "its hash alone cannot tell";
    EXPECT_FALSE(ResourceLoad::Load<TextAsset>("Dyes", "Rose.txt"));
    bool answeredNone = false;
    Manager().LoadAsync("Hats", [&](LoadedAssetBundle bundle) { answeredNone = !bundle; });
    Frames(2);
    EXPECT_TRUE(answeredNone);
    EXPECT_TRUE(log.TakeWarning("Not a bundle"));
    EXPECT_EQ(FileText("Bundle/dyes") + FileText("Bundle/hats"), "missingmissing");
    EXPECT_THAT(FileText("bundleInfo.data"), AllOf(Not(HasSubstr("dyes")), Not(HasSubstr("hats")), HasSubstr("cloth")));
    EXPECT_FALSE(Manager().IsCached("dyes") || Manager().IsCached("hats"));

    Finish(Manager().BundleDownLoad(Manager().AssetBundleManifest()->GetAllAssetBundles(), {}, onError, {}));
    // All bundles are asked for, but only the two whose hashes were dropped are fetched. The
    // others still count as cached.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("/velvanique-live/Linux/hats", "/velvanique-live/Linux/dyes"));
    EXPECT_EQ(ResourceLoad::Load<TextAsset>("Dyes", "Rose.txt")->text, "rose");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(CacheTest, DependenciesLoadThroughOthersAndRoundACircle) {
    DownloadAll();
    // The synchronous call returns only dependencies that are already open, so it finds none here.
    // The coroutine below loads them, and the list then holds both without the hats themselves.
    EXPECT_THAT(Manager().LoadSyncDependencies("Hats"), IsEmpty());
    Finish(Manager().LoadAsyncDependencies("Hats"));
    EXPECT_THAT(Manager().LoadedAssetBundles(), ElementsAre(testing::Key("art/cloth"), testing::Key("dyes")));

    Manager().ClearAssetBundleAll();
    Manager().DeleteCachingData("dyes");
    std::size_t open = 0;
    // The deleted dyes cannot be loaded, yet the callback still runs, and one dependency is open
    // by then.
    Finish(Manager().LoadAsyncDependencies("Hats", [&] { open = Manager().LoadSyncDependencies("Hats").size(); }));
    EXPECT_EQ(open, 1);
}

TEST_F(CacheTest, ANameStandsForItsFirstVariant) {
    // skyline.hd comes first and begins with the same letters, so only the whole name before the
    // dot may match. Of the two variants of sky, the one listed first wins, even if the other is
    // asked for by its full name.
    pack.bundles = {{"skyline.hd"}, {"sky.sd"}, {"sky.hd"}};
    EXPECT_EQ(Manager().GetRemapVariantName("sky"), "sky");
    StartWithManifest();
    EXPECT_EQ(Manager().GetRemapVariantName("sky.hd"), "sky.sd");
    EXPECT_EQ(Manager().GetRemapVariantName("sk"), "sk");
}

TEST_F(CacheTest, PackingAgainWritesOnlyWhatChanged) {
    EXPECT_EQ(pack.WriteTo(folder / "server"), 2 * 6);
    // Nothing has changed since the first call, so no file is written again.
    EXPECT_EQ(pack.WriteTo(folder / "server"), 0);
    pack.bundles[2].assets["Rose.txt"] = "pink";
    EXPECT_EQ(pack.WriteTo(folder / "server"), 2 * 2) << "the bundle and the manifest";

    // A zip file tells the time in steps of two seconds, so comparing two runs would miss a clock in it.
    EXPECT_EQ(pack.Files()["dyes"].substr(10, 4), std::string("\0\0\x21\0", 4));
}

}  // namespace
}  // namespace Vorn
