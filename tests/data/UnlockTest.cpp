/*
 * Checks which items are on show and which can be worn, as packages, rewards, adverts and time
 * change that. The fixture writes three item tables with the same rows and one table of packages,
 * then calls Start. Grant changes the three kinds together, while Shown and Wearable ask for the
 * list of each kind they cover, compare the answers and return the one for parts.
 */
#include "DataTest.h"

namespace Vorn {
namespace {

using testing::ElementsAre;

/// The three tables have the same rows, so each kind of item must behave alike.
class UnlockTest : public DataTest {
protected:
    UnlockTest() {
        const std::string header =
            "Index,IsView,PurchaseType,Gender,Parts,DecorationItemType,ADPackageItemIndex,NewEndDateTime";
        for (const char* table : {"Parts", "AvatarAnimation", "DecorationItem"}) {
            // A row may stop short of the last columns. Row 7 gives 0 for the package so that its
            // date falls in the last one. Quotes keep the commas of a list within one cell.
            WriteTable(table, header,
                       {"1,1,Package,Female,Hair,Pet", "2,1,Package,Female,Hair,Pet", "3,1,ADPackage,Female,Hair,Pet,7",
                        "4,1,Reward,Female,Hair,Pet", "5,1,Free,Female,Hair,Pet", "6,1,AD,Female,Hair,Pet",
                        "7,1,AD,Female,Hair,Pet,0,2028-01-01", "8,1,Reward,Male,Hair,BG", "9,0,Package,Female,Hair,Pet",
                        "10,1,Reward,All,'Jacket,Pants',BG"});
        }
        WriteTable("ADPackageItem", "Index,PartsIndexList,AnimationItemIndexList", {"7,'3,6,8,99','3,6,8,99'"});
        Start();
    }

    static LocalPurchaseInfoData& Unlocks() { return Saves().PurchaseInfo(); }

    static void Grant(int index) {
        Unlocks().AddRewardPurchasePartsItem(index);
        Unlocks().AddRewardPurchaseMotionItem(index);
        Unlocks().AddRewardPurchaseDecorationItem(index);
    }

    static std::vector<int> Shown() {
        const auto parts = Unlocks().GetSortPartsIndexList(Gender::Female, Parts::Hair);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_EQ(Unlocks().GetSortMotionIndexList(Gender::Female), parts);
        EXPECT_EQ(Unlocks().GetSortDecorationIndexList({DecorationItemType::Pet}), parts);
        return parts;
    }

    static std::vector<int> Wearable() {
        const auto parts = Unlocks().GetPurchaseAndFreePartsIndexList(Gender::Female, Parts::Hair);
        EXPECT_EQ(Unlocks().GetPurchaseAndFreeMotionIndexList(Gender::Female), parts);
        return parts;
    }
};

TEST_F(UnlockTest, GainsComeFirstForADayThenNewItemsThenEachKind) {
    EXPECT_THAT(Shown(), ElementsAre(7, 2, 1, 5, 6));
    Grant(4);
    device.now = device.now.AddHours(23);
    Grant(4);
    Unlocks().AddADPackageItem(7);
    EXPECT_THAT(Shown(), ElementsAre(3, 4, 7, 2, 1, 5, 6));
    device.now = device.now.AddHours(1);
    // The first grant of 4 is now 24 hours old, and the second did not renew it, so 4 drops back
    // behind the packages. 3 came with package 7 an hour ago and still leads.
    EXPECT_THAT(Shown(), ElementsAre(3, 7, 2, 1, 4, 5, 6));
    device.now = device.now.AddHours(23);
    EXPECT_THAT(Shown(), ElementsAre(7, 2, 1, 3, 4, 5, 6));
}

TEST_F(UnlockTest, WhatIsWearableIsListedOnceForEachWaySheHasIt) {
    EXPECT_THAT(Wearable(), ElementsAre(1, 2, 5));
    for (const int index : {6, 6, 99}) {
        Unlocks().AddADPurchasePartsItem(index);
        Unlocks().AddADPurchaseMotionItem(index);
    }
    for (const int index : {4, 8, 10}) Grant(index);
    Unlocks().AddADPackageItem(7);
    Unlocks().AddADPackageItem(404);
    // Packages 1 and 2, then 3 and 6 from advert package 7, reward 4, advert 6 and free 5. 6 is
    // there twice because it came in two ways, though adding its advert twice counts once. 8 is
    // male, and 99 and 404 have no row.
    EXPECT_THAT(Wearable(), ElementsAre(1, 2, 3, 6, 4, 6, 5));
    EXPECT_THAT(Unlocks().GetPurchaseAndFreePartsIndexList(Gender::Female, Parts::Set), testing::IsEmpty());
}

TEST_F(UnlockTest, EachKindOfItemHasItsOwnIndexes) {
    Unlocks().AddRewardPurchaseMotionItem(4);
    Unlocks().AddADPurchaseDecorationItem(6);
    EXPECT_THAT(Unlocks().GetSortMotionIndexList(Gender::Female), testing::Contains(4));
    // 6 was on show already, so only the questions below can tell for which kind its advert was
    // recorded.
    EXPECT_THAT(Unlocks().GetSortPartsIndexList(Gender::Female, Parts::Hair), ElementsAre(7, 2, 1, 5, 6));
    EXPECT_THAT(Unlocks().GetSortDecorationIndexList({DecorationItemType::Pet}), ElementsAre(7, 2, 1, 5, 6));
    EXPECT_TRUE(Unlocks().IsADPurchaseDecorationItem(6));
    EXPECT_FALSE(Unlocks().IsADPurchasePartsItem(6) || Unlocks().IsADPurchaseMotionItem(6) ||
                 Unlocks().IsADPurchasePresetItem(6));
}

}  // namespace

}  // namespace Vorn
