/*
 * Checks the item tables and the questions asked of them: which items are listed and in what
 * order, which are new, where their pictures and bundles lie, and which table serves when a
 * downloaded one exists. The tests write tables and pictures first, then call Start, whose run
 * loads them and fixes the time for visibility and newness. Pictures have different widths, so a
 * width tells which file was found, and 0 means none.
 */
#include "DataTest.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "data/tables/catalogue/PresetItemUtility.h"
#include "data/tables/lookups/ADPackageItemUtility.h"
#include "data/tables/lookups/AppRecommendRewardUtility.h"

namespace Vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CatalogueTest : public DataTest {
protected:
    static constexpr auto PartsHeader = "Index,IsView,PurchaseType,Gender,Parts,ViewDateTime,NewEndDateTime";

    static std::vector<int> Listed(Gender gender, Parts parts, bool sorted = true) {
        return Indexes(PartsUtility::GetPartsInfoList(gender, parts, PurchaseType::Free, sorted));
    }

    // Writes one item of each kind. Items 4 and 5 have no thumbnail of their own in use, so their
    // own picture serves as thumbnail, and item 6 has a kind without folders.
    void WriteItems() const {
        WriteTable(
            "DecorationItem",
            "Index,IsView,PurchaseType,DecorationItemType,ObjectFileFolder,ObjectFileName,ThumbnailFileFolder,"
            "ThumbnailFileName,NewEndDateTime",
            {"1,1,Free,BG,Out,park,,park", "2,1,Free,Vehicle,,car,Small,car", "3,1,Free,Pet,,cat,,cat,2028-01-01",
             "4,1,Free,UI,Sky,star,,unused", "5,1,Free,Speech_Bubble,Sky,cloud", "6,1,Free,None,Sky,star"});
        WritePicture("Textures/DecorationItemBG/Out/park", 10);
        // Has the folder and name of items 4 and 6, so a width of 99 would show that another kind
        // was looked up among the backgrounds.
        WritePicture("Textures/DecorationItemBG/Sky/star", 99);
        WritePicture("Textures/DecorationItemBGThumbnail/park", 1);
        WritePicture("Textures/VehicleThumbnail/Small/car", 2);
        WritePicture("Textures/PetThumbnail/cat", 3);
        WritePicture("Textures/DecorationItemUI/Sky/star", 4);
        WritePicture("Textures/DecorationItemUI/Sky/cloud", 5);
    }
};

TEST_F(CatalogueTest, ListsPartsByBodyAndSlotWithNewOnesFirst) {
    WriteTable("Parts", PartsHeader,
               {"5,1,Free,Female,Hair,,2028-01-01", "9,1,Free,All,Hair", "3,1,Free,Female,Hair,,2028-01-01",
                "7,1,Free,None,Hair", "8,1,Free,Male,Hair", "10,1,AD,Female,Hair", "20,1,Free,Female,'Jacket,Pants'",
                "21,1,Free,Female,Set"});
    Start();
    // New parts come first and higher indexes come first within both groups: 5 and 3 are new, then
    // 9 and 7. Part 8 is for the other body and 10 is not free. Unsorted, the file order 5, 9, 3,
    // 7 stays.
    EXPECT_THAT(Listed(Gender::Female, Parts::Hair), ElementsAre(5, 3, 9, 7));
    EXPECT_THAT(Listed(Gender::Female, Parts::Hair, false), ElementsAre(5, 9, 3, 7));
    EXPECT_THAT(Listed(Gender::Male, Parts::Hair), ElementsAre(9, 8, 7));
    // A part may fit all genders, but the question must name one body; asking for All lists
    // nothing.
    EXPECT_THAT(Listed(Gender::All, Parts::Hair), IsEmpty());
    // Part 20 fills two slots, so it is listed as a set and not under Jacket. Part 21, which names
    // Set itself, is not listed.
    EXPECT_THAT(Listed(Gender::Female, Parts::Set), ElementsAre(20));
    EXPECT_THAT(Listed(Gender::Female, Parts::Jacket), IsEmpty());
    EXPECT_TRUE(PartsUtility::IsContainsNewItem(Parts::Hair, Gender::Female));
    EXPECT_FALSE(PartsUtility::IsContainsNewItem(Parts::Hair, Gender::Male));
}

// Part 1 opens at 10:00:00 and is still hidden at the first launch, while part 2 opened one second
// earlier and is listed. Part 3 is switched off, so it is in no list and does not count as a new
// item, though a lookup by index finds it and calls it new.
TEST_F(CatalogueTest, VisibilityAndNewnessAreJudgedAtTheLaunch) {
    WriteTable(
        "Parts", PartsHeader,
        {"1,1,Free,All,Hair,2027-01-05 10:00:00,2028-01-01",
         "2,2,Free,All,Hair,2027-01-05 09:59:59,2027-01-05 10:00:00", "3,0,Free,All,Hair,2020-01-01,2028-01-01"});
    Start();
    // Moving the clock within a run changes nothing; part 1 appears after the next Start.
    device.now = device.now.AddDays(1);
    EXPECT_THAT(Listed(Gender::Male, Parts::Hair), ElementsAre(2));
    EXPECT_TRUE(PartsUtility::GetPartsInfo(3)->IsNew());
    EXPECT_FALSE(PartsUtility::IsContainsNewItem(Parts::Hair, Gender::Male));
    Start();
    EXPECT_THAT(Listed(Gender::Male, Parts::Hair), ElementsAre(1, 2));
}

// A downloaded table replaces the built-in one as a whole, and rows are not merged. A table with a
// bad row or with no rows leaves the built-in part 1 in service.
TEST_F(CatalogueTest, ADownloadedTableServesOnlyWhenItIsWholeAndHasRows) {
    WriteTable("Parts", PartsHeader, {"1,1,Free,All,Hair"});
    cache->assets["csvdata/presetitem.csv"] = Table("Index", {"1", "2"});
    Start();

    const std::pair<std::vector<std::string>, int> downloads[] = {
        {{"2,1,Free,All,Hair"}, 2},
        {{"3,1,Free,All,Hair", "4,1,Free,All,Wings"}, 1},
        {{}, 1},
    };
    for (const auto& [rows, served] : downloads) {
        cache->assets["csvdata/parts.csv"] = Table(PartsHeader, rows);
        CSVDataManager::Instance().LoadBundleCSVData();
        EXPECT_THAT(Listed(Gender::Female, Parts::Hair), ElementsAre(served));
        for (int index = 1; index <= 4; ++index)
            EXPECT_EQ(PartsUtility::GetPartsInfo(index) != nullptr, index == served);
        EXPECT_EQ(log.TakeWarning("CSVData/Parts.csv:4"), rows.size() == 2);
        // The preset table in the same download is sound, so it serves its two rows whatever
        // happens to the parts.
        EXPECT_EQ(PresetItemUtility::GetPresetItemCount(), 2);
        EXPECT_TRUE(CSVDataManager::Instance().BundleCSVLoadDone());
    }
}

TEST_F(CatalogueTest, AMalformedBuiltInTableIsAnErrorThatSparesTheOthers) {
    WriteTable("Parts", PartsHeader, {"1,1,Gift"});
    WriteItems();
    Start();
    EXPECT_TRUE(log.TakeError("CSVData/Parts:3"));
    EXPECT_NE(DecorationItemUtility::GetDecorationItemInfo(1), nullptr);
}

TEST_F(CatalogueTest, EachKindOfItemHasItsOwnFolders) {
    using namespace DecorationItemUtility;
    WriteItems();
    Start();
    // Each case holds the index, the widths of thumbnail and background, and the bundle name.
    // Background sprites exist for item 1 alone. Item 2 has no object folder, so its bundle is
    // just Vehicle, although its thumbnail lies in Small. An unknown index such as 77 gives empty
    // results.
    const std::tuple<int, int, int, std::string> cases[] = {
        {1, 1, 10, "Textures/DecorationItemBG/Out"},
        {2, 2, 0, "Vehicle"},
        {3, 3, 0, "Pet"},
        {4, 4, 0, "Textures/DecorationItemUI/Sky"},
        {5, 5, 0, "Textures/DecorationItemUI/Sky"},
        {6, 0, 0, ""},
        {77, 0, 0, ""},
    };
    for (const auto& [index, thumbnail, background, bundle] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Width(GetDecorationItemThumbnail(index)), thumbnail);
        EXPECT_EQ(Width(GetBGSprite(index)), background);
        EXPECT_EQ(GetDecorationItemBuindleName(index), bundle);
        EXPECT_EQ(GetDecorationItemController(index), nullptr);
    }
    // The pet comes first because it is new, not because of its place in the requested kinds.
    EXPECT_THAT(Indexes(GetDecorationItemInfoList({DecorationItemType::Vehicle, DecorationItemType::Pet},
                                                  PurchaseType::Free, true)),
                ElementsAre(3, 2));
    EXPECT_TRUE(IsContainsNewItem(DecorationItemType::Pet));
    EXPECT_FALSE(IsContainsNewItem(DecorationItemType::Vehicle));
}

// Unlike parts, a motion for All is not offered to a male, so motion 2 is absent and its newness
// does not count for him. It does count when no gender is given.
TEST_F(CatalogueTest, MotionsMatchTheGenderExactly) {
    using namespace AvatarAnimationUtility;
    WriteTable("AvatarAnimation", "Index,IsView,PurchaseType,Gender,NewEndDateTime,AnimationFileFolder",
               {"1,1,Free,Male,,Dances", "2,1,Free,All,2028-01-01", "3,1,Free,Male"});
    Start();
    EXPECT_THAT(Indexes(GetAvatarAnimationIInfoList(PurchaseType::Free, Gender::Male)), ElementsAre(3, 1));
    EXPECT_TRUE(IsContainsNewItem());
    EXPECT_FALSE(IsContainsNewItem(Gender::Male));
    EXPECT_EQ(GetAvatarAnimationBundleName(1), "AvatarAnimation/Dances");
}

// Item 1 needs its background folder, item 2 needs Vehicle, which is cached, and item 3 needs Pet.
// Item 77 is unknown and is skipped. Items 4 and 5 share one folder, which is listed once. Preset
// 2 names a file that does not exist and so needs nothing.
TEST_F(CatalogueTest, APresetNeedsEachUncachedBundleOnce) {
    WriteItems();
    WriteTable("PresetItem", "Index,ObjectFileName", {"1,Picnic", "2,Missing"});
    WritePicture("Textures/Picnic", 7);
    WriteResource("Preset/Picnic.yaml", R"(PresetData:
  BGItemIndex: 1
  DecorationObjectList: [{ItemIndex: 2}, {ItemIndex: 3}, {ItemIndex: 77}]
  DecorationUISpeechBubbleList: [{ItemIndex: 4}, {ItemIndex: 5}]
  Thumbnail: Textures/Picnic)");
    cache->bundles.insert("vehicle");
    Start();
    EXPECT_THAT(PresetItemUtility::GetNeedBundleList(1),
                ElementsAre("Textures/DecorationItemBG/Out", "Pet", "Textures/DecorationItemUI/Sky"));
    EXPECT_EQ(Width(PresetItemUtility::GetPresetThumbnail(1)), 7);
    EXPECT_THAT(PresetItemUtility::GetNeedBundleList(2), IsEmpty());
}

// The order of the thumbnails does not follow the columns, which put motions first. Package 1
// gives the part (20), decorations 4 and 2 in their written order without the unknown 77, and then
// the motion (30). Empty cells add nothing, and an unknown package gives an empty list.
TEST_F(CatalogueTest, ASetOfItemsShowsPartsThenDecorationsThenMotions) {
    WriteItems();
    WriteTable("Parts", "Index,ThumbnailFileName", {"1,bob"});
    WriteTable("AvatarAnimation", "Index,ThumbnailFileName", {"1,wave"});
    WritePicture("Textures/PartsThumbnail/bob", 20);
    WritePicture("Textures/AvatarAnimationThumbnail/wave", 30);
    const std::string header = "Index,AnimationItemIndexList,DecorationItemIndexList,PartsIndexList";
    WriteTable("ADPackageItem", header, {"1,1,'4,77,2',1"});
    WriteTable("AppRecommendReward", header, {"1,,3"});
    Start();
    const auto wide = [](int width) { return testing::ResultOf(Width, width); };
    EXPECT_THAT(ADPackageItemUtility::GetThumbnailList(1), ElementsAre(wide(20), wide(4), wide(2), wide(30)));
    EXPECT_THAT(AppRecommendRewardUtility::GetThumbnailList(1), ElementsAre(wide(3)));
    EXPECT_THAT(ADPackageItemUtility::GetThumbnailList(2), IsEmpty());
}

}  // namespace

}  // namespace Vorn
