/*
 * Loads typed assets from fake bundles and from a built-in resource, and checks that the immediate
 * and the delayed way agree. The fakes hold bundles and files in maps, so a test decides what
 * exists by filling them. A request goes from the bundle name through the variant name to the
 * bundle, and from the asset name through the prefix to the file.
 */
#include <map>

#include "framework/resources/BundleSource.h"
#include "framework/resources/ResourceLoad.h"
#include "framework/util/CommonUtility.h"
#include "support/EngineTest.h"

namespace Vorn {

namespace {

constexpr std::string_view Prefix = "assets/drosselin/assetbundles/runtimeloadresource/";

struct FakeBundle final : ResourceBundle {
    std::vector<std::string> AssetNames() const override {
        // Names just the first file in map order, which is enough for a request with an empty
        // asset name.
        return files.empty() ? std::vector<std::string>() : std::vector{files.begin()->first};
    }
    std::optional<AssetFile> Read(const std::string& path) const override {
        return files.contains(path) ? std::optional(AssetFile(path, files.at(path))) : std::nullopt;
    }
    std::map<std::string, std::string> files;
};

struct FakeSource final : BundleSource {
    // The variant ends in capitals, while the bundles below are stored as "words.hd": the name has
    // to be lowered after the variant is chosen.
    std::string GetRemapVariantName(const std::string& name) const override { return name + ".HD"; }
    // The check comes first because at() throws for a name that is not there; an absent bundle is
    // null.
    Bundle Open(const std::string& name) override { return IsCached(name) ? bundles.at(name) : nullptr; }
    // Answers at once, before the call returns, so callers cannot count on a delay.
    void OpenAsync(const std::string& name, std::function<void(Bundle)> opened) override { opened(Open(name)); }
    bool IsCached(const std::string& name) const override { return bundles.contains(name); }
    void ClearAssetBundle(const std::string&, bool) override {}
    void DeleteCachingData(const std::string&) override {}
    std::int64_t GetBundleFileSize(const std::string&) const override { return 0; }
    std::map<std::string, Bundle> bundles;
};

struct Word {
    static void Describe(Type<Word>& type) { type.Field("text", &Word::text); }
    std::string text;
};

using ResourceLoadTest = EngineTest;

TEST_F(ResourceLoadTest, BundleAssetsAreFoundTheSameWayNowAndLater) {
    // No source is provided yet, and that must read as not cached and not found, without an error.
    EXPECT_FALSE(ResourceLoad::IsCached("Words"));
    EXPECT_EQ(ResourceLoad::Load<Word>("Words", "A.yaml"), nullptr);

    const auto words = std::make_shared<FakeBundle>();
    // c.yaml holds broken YAML: it is found but cannot be read, so it gives no asset and a
    // warning.
    for (const auto& [name, bytes] :
         {std::pair{"a.yaml", "text: first"}, {"in/b.yaml", "text: second"}, {"c.yaml", "{"}}) {
        words->files[std::string(Prefix) + name] = bytes;
    }
    const auto source = std::make_shared<FakeSource>();
    source->bundles = {{"words.hd", words}, {"empty.hd", std::make_shared<FakeBundle>()}};
    Runtime::Provide<BundleSource>(source);
    EXPECT_TRUE(ResourceLoad::IsCached("Words"));

    const auto textOf = [](const Asset<Word>& word) { return word ? word->text : "none"; };
    // "In/B.yaml" is found in spite of its capitals, and an empty name takes the first asset. A
    // missing file, an empty bundle and an absent bundle all give null.
    const char* cases[][3] = {{"Words", "In/B.yaml", "second"}, {"Words", "", "first"}, {"Words", "z.yaml", "none"},
                              {"Words", "c.yaml", "none"},      {"Empty", "", "none"},  {"Absent", "a.yaml", "none"}};
    for (const auto& [bundle, asset, text] : cases) {
        EXPECT_EQ(textOf(ResourceLoad::Load<Word>(bundle, asset)), text);
        std::string answers;
        // Answers are appended, so a callback that came twice would give "firstfirst" and fail.
        ResourceLoad::LoadAsync<Word>(bundle, asset, [&](Asset<Word> word) { answers += textOf(word); });
        // The callback refers to a local of this loop, so it has to arrive before the round ends.
        Frames(2);
        EXPECT_EQ(answers, text);
    }
    EXPECT_TRUE(log.TakeWarning("c.yaml"));
}

TEST_F(ResourceLoadTest, ABuiltInResourceArrivesThroughATask) {
    WriteResource("Word.yaml", "text: built in");
    Asset<Word> word;
    // The load is a task and does nothing for the test until it is started and a frame has run.
    CommonUtility::StartCoroutine(ResourceLoad::LoadAsync<Word>("Word", [&](Asset<Word> loaded) { word = loaded; }));
    Frames();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, "built in");
}

TEST(ResourceLoad, SizesAreShownInTheUnitChosenBeforeRounding) {
    // The unit is chosen from the exact count: 1048575 is below one megabyte, so it stays in KB
    // and rounds to 1024. 1152 / 1024 = 1.125 shows as 1.13. GB is the largest unit, and negative
    // counts show as 0.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-1, "0 Bytes"},     {999, "999 Bytes"},  {1024, "1 KB"},
        {1152, "1.13 KB"},   {1536, "1.5 KB"},    {1'048'575, "1024 KB"},
        {5'242'880, "5 MB"}, {3LL << 30, "3 GB"}, {INT64_MAX, "8589934592 GB"},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(ResourceLoad::GetFileSize(count), text);
}

}  // namespace

}  // namespace Vorn
