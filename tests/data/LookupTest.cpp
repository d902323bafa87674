/*
 * Checks the lookups that sit on top of the loaded tables: languages and texts, random picks,
 * skins, reminders, ads, app icons and stages. Most tests write a tiny table, call Start to load
 * it and then ask the lookup. A table written after Start is not seen until the next Start, which
 * is why some tests call it twice. The rows are picked so that a wrong rule gives a different
 * answer, for instance by being out of order or by repeating an index.
 */
#include "DataTest.h"
#include "data/GlobalValueUtility.h"
#include "data/OptionDataManager.h"
#include "data/tables/lookups/ADPackageItemUtility.h"
#include "data/tables/lookups/AppRecommendUtility.h"
#include "data/tables/lookups/IntersstitialAdUtility.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "data/tables/lookups/LocalPushRewardUtility.h"
#include "data/tables/lookups/SkinUtility.h"
#include "data/tables/lookups/StageUtility.h"
#include "engine/image/Png.h"

namespace Vorn {
namespace {

using LookupTest = DataTest;
using testing::ElementsAre;

TEST_F(LookupTest, TheDeviceChoosesTheFirstLanguageAndHowNumbersAreWritten) {
    // A language without a region is enough, and zh alone means the simplified script. Arabic is a
    // LanguageType, yet a device set to it starts in English.
    const std::tuple<const char*, LanguageType, const char*> cases[] = {
        {"ko_KR.UTF-8", LanguageType::Korean, "-123,456,789"},
        {"zh", LanguageType::ChineseSimplified, "-123,456,789"},
        {"zh_TW", LanguageType::ChineseTraditional, "-123,456,789"},
        {"de_AT", LanguageType::German, "-123.456.789"},
        {"ar_EG", LanguageType::English, "-123,456,789"},
    };
    for (const auto& [locale, language, number] : cases) {
        // There is no Start between the cases, so both functions have to look at the device's
        // locale on each call.
        device.locale = Locale::Parse(locale);
        EXPECT_EQ(LanguageUtility::GetDefaultLanguage(), language) << locale;
        EXPECT_EQ(LanguageUtility::WithThousandsSeparators(-123'456'789), number) << locale;
    }
}

TEST_F(LookupTest, EachLanguageReadsItsOwnColumn) {
    const std::string columns =
        "Korean,English,Japanese,Indonesia,ChineseSimplified,ChineseTraditional,Portuguese,Spanish,Russian,Thai,French,"
        "German,Italian,Turkish,Vietnamese";
    // Each cell holds the name of its own column, so the text that comes back tells which column
    // was read.
    WriteTable("Language", "Key," + columns, {"NAME," + columns});
    Start();
    for (int number = 0; number <= static_cast<int>(LanguageType::Vietnamese); ++number) {
        const auto language = static_cast<LanguageType>(number);
        std::string_view column = EnumName(language);
        // Two languages do not match a header: Indonesian is read from the column Indonesia, and
        // Arabic has no column and falls back to English.
        if (language == LanguageType::Indonesian) column = "Indonesia";
        if (language == LanguageType::Arabic) column = "English";
        EXPECT_EQ(LanguageUtility::GetDescription("NAME", language), column);
    }
}

TEST_F(LookupTest, AKeyWithoutATextStandsForItself) {
    using namespace LanguageUtility;
    // The rows differ in how the Thai cell looks: filled with written-out \n, empty, or absent
    // because the row ends after its key.
    WriteTable("Language", "Key,Thai,English", {R"(LINES,A\nB\n,x)", "BLANK,,x", "SHORT", "LIKES,{1} {0}{2} {x} {0"});
    Start();
    OptionDataManager::Instance().SetLanguageType(LanguageType::Thai);
    // An empty cell gives an empty text and does not fall back to English. An absent cell or row
    // gives the key itself, in which a written-out \n still becomes a line break.
    const std::pair<const char*, const char*> cases[] = {
        {"LINES", "A\nB\n"}, {"BLANK", ""}, {"SHORT", "SHORT"}, {R"(NO\nROW)", "NO\nROW"}, {"", ""}};
    for (const auto& [key, text] : cases) EXPECT_EQ(GetDescription(key), text);
    // {1} becomes 12 and {0} becomes the text "{1}", which is not filled in again. {2} has no
    // argument, {x} is no number and the last brace is never closed, so these stay as they are.
    EXPECT_EQ(GetDescriptionFormat("LIKES", "{1}", 12), "12 {1}{2} {x} {0");
}

TEST_F(LookupTest, RandomPicksReachEveryRowThatIsNotExcluded) {
    for (const char* table : {"StageList", "ADPackageItem", "AppRecommend"})
        WriteTable(table, "Index", {"4", "2", "9"});
    Start();
    std::set<int> drawn;
    // The excluded list may hold duplicates and indexes that are not in the table. Taking out 2
    // leaves 4 and 9, and with even odds fifty draws practically never miss one of them.
    for (int i = 0; i < 50; ++i) drawn.insert(StageUtility::GetRandomStageIndex({2, 2, 5}));
    EXPECT_THAT(drawn, ElementsAre(4, 9));
    // With every row excluded, the index lookups give -1 and the row lookup gives null, so callers
    // have to check before they use the result.
    EXPECT_EQ(StageUtility::GetRandomStageIndex({2, 4, 9}), -1);
    EXPECT_EQ(ADPackageItemUtility::GetRandomAdPackageItemIndex({2, 4}), 9);
    EXPECT_EQ(ADPackageItemUtility::GetRandomAdPackageItemIndex({2, 4, 9}), -1);
    EXPECT_EQ(AppRecommendUtility::GetRandomAppRecommendInfo({2, 4, 9}), nullptr);
}

TEST_F(LookupTest, TheDefaultSkinIsTheFirstThatNeedsNoUnlocking) {
    WriteTable("SkinResourceName", "Index,SkinUnlockType", {"5,Story", "7,None", "6,None"});
    Start();
    // The order of the table decides, not the lowest index: 7 stands before 6.
    EXPECT_EQ(SkinUtility::GetDefaultSkinIndex(), 7);
    WriteTable("SkinResourceName", "Index,SkinUnlockType", {"5,Story", "7,Follower"});
    Start();
    // Without a skin of type None the answer is 1, even though this table has no such row.
    EXPECT_EQ(SkinUtility::GetDefaultSkinIndex(), 1);
}

TEST_F(LookupTest, AReminderIsDueSomeDaysFromNowOrAtItsDate) {
    // Only the time of day counts in LastLoginPushTime, so 2001-02-03 20:30 with 3 days from
    // 2027-01-05 gives 2027-01-08 20:30. The second row repeats index 1 to show that the first one
    // is found. The third goes by its date and ignores its day count.
    WriteTable("LocalPush", "Index,LocalPushType,LocalPushDateTime,LastLoginCheckDayCount,LastLoginPushTime",
               {"1,LastLoginDayCheck,,3,2001-02-03 20:30:00", "1,None", "2,DateTime,2027-12-24 18:00,3"});
    Start();
    const auto due = [](int index) {
        return DateStamp::Decode(LocalPushRewardUtility::GetLocalPushRewardData(index)->LocalPushTime());
    };
    EXPECT_EQ(due(1), DateTime(2027, 1, 8, 20, 30));
    EXPECT_EQ(due(2), DateTime(2027, 12, 24, 18));
    EXPECT_EQ(LocalPushRewardUtility::GetLocalPushRewardData(-1), nullptr);
}

TEST_F(LookupTest, AdSettingsAreFoundByTestGroup) {
    // An enum cell may hold a name or a number: the 2 is read as Type_B.
    WriteTable("IntersstitialAd", "ABTestType,IsSave", {"Type_A,false", "2,true"});
    Start();
    EXPECT_TRUE(IntersstitialAdUtility::GetInterstitialADInfo(ABTestType::Type_B)->IsSave);
    EXPECT_EQ(IntersstitialAdUtility::GetInterstitialADInfo(ABTestType::None), nullptr);
}

TEST_F(LookupTest, AnAppsIconIsBuiltInOrElseDownloaded) {
    // Bakery exists built in with width 1 and downloaded with width 2, Garden only downloaded, and
    // Lost nowhere. The widths 1, 2 and 0 thus tell which source was used.
    WriteTable("AppRecommend", "Index,ThumbnailFileName", {"1,Bakery", "2,Garden", "3,Lost"});
    WritePicture("Textures/AppRecommendThumbnail/Bakery", 1);
    cache->bundles.insert("textures/apprecommendthumbnail");
    // Bundle assets are stored in lower case, while the table writes the names with a capital.
    for (const std::string name : {"bakery", "garden"}) {
        cache->assets["textures/apprecommendthumbnail/" + name + ".png"] = Png::Encode(Bitmap({2, 2}));
    }
    Start();
    EXPECT_EQ(Width(AppRecommendUtility::GetAppRecommendThumbnail(1)), 1);
    EXPECT_EQ(Width(AppRecommendUtility::GetAppRecommendThumbnail(2)), 2);
    EXPECT_EQ(Width(AppRecommendUtility::GetAppRecommendThumbnail(3)), 0);
}

TEST_F(LookupTest, LeavingTheMissionModeForgetsItsStage) {
    using namespace GlobalValueUtility;
    WriteTable("StageList", "Index,ObjectFileFolder,ObjectFileName", {"3,Summer,Beach"});
    WriteResource("StagePreset/Summer/Beach.yaml", "BGItemIndex: 14");
    Start();
    // The folder and file name in row 3 lead to the preset file written above.
    SetCurrentStageIndex(3);
    SetCurrentMissionIndex(8);
    SetIsMissionState(true);
    EXPECT_EQ(CurrentStagePresetData()->BGItemIndex, 14);

    // Leaving the mode sets both indexes back to 0, so the preset of the old stage cannot be found
    // any more.
    SetIsMissionState(false);
    EXPECT_EQ(CurrentStagePresetData(), nullptr);
    EXPECT_EQ(CurrentStageIndex(), 0);
    EXPECT_EQ(CurrentMissionIndex(), 0);
}

}  // namespace

}  // namespace Vorn
