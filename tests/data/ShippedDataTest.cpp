/*
 * Checks that the tables and authored assets shipped with the game fit together. The fixture links
 * the real resources into the test folder and starts the game once, after which the tests walk the
 * built-in rows and look up what each refers to. Dolls in presets and stages go through the same
 * outfit check, ExpectDressed. Other tests set minimum amounts of content and compare the locked
 * items with the ways to obtain them. Failures name the row, so that a mistake in the data can be
 * found without a debugger.
 */
#include "DataTest.h"
#include "data/authored/BGColorListScriptableObject.h"
#include "data/authored/MissionEventOpenTimeScriptableObject.h"
#include "data/authored/ScriptableObjectUtility.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "data/tables/catalogue/PresetItemUtility.h"
#include "data/tables/lookups/SkinUtility.h"
#include "data/tables/lookups/StageUtility.h"

namespace Vorn {
namespace {

/// Follows every row of the game's own tables to its baked resources.
class ShippedDataTest : public DataTest {
protected:
    // The link has to be there before Start, which loads from the folder. Doing both here means
    // that the tests begin with everything loaded.
    ShippedDataTest() {
        std::filesystem::create_directory_symlink(VELVANE_RESOURCES, folder / "resources");
        Start();
    }

    static const CSVTables& Tables() { return CSVDataManager::Tables(); }
    // A missing row counts as not free, so callers can pass the result of a lookup directly.
    static bool IsFree(const CatalogueCSVData* row) { return row && row->PurchaseType == PurchaseType::Free; }
    /// A model is named after its recipe and then its palette.
    static std::string ShapeOf(const std::string& model) { return model.substr(0, model.find('_')); }

    static void ExpectItem(int index, const std::set<DecorationItemType>& types) {
        const DecorationItemCSVData* row = DecorationItemUtility::GetDecorationItemInfo(index);
        // The null check comes first, so an unknown index is reported as a failure instead of
        // being dereferenced.
        EXPECT_TRUE(row && types.contains(row->ItemType)) << "decoration item " << index;
    }

    /// Everything fits the body, no part pushes another off, and nothing that must be covered is bare.
    static void ExpectDressed(Gender gender, const std::vector<int>& parts, int motionIndex) {
        SCOPED_TRACE(testing::PrintToString(parts));
        // Parts is a set of bit flags, and one item may cover several. This collects the flags of
        // the items seen so far.
        Parts covered{};
        for (const int index : parts) {
            const PartsCSVData* part = PartsUtility::GetPartsInfo(index);
            ASSERT_TRUE(part) << index;
            EXPECT_TRUE(part->Gender == gender || part->Gender == Gender::All) << index;
            // Must be checked before the item's own flags are added, or every item would overlap
            // with itself.
            EXPECT_FALSE(Overlaps(covered, part->Parts)) << index;
            covered |= part->Parts;
        }
        using enum Parts;
        // Hand and Bag are optional. Adding both on the left makes the sides equal whether or not
        // the outfit has them, while a missing Shoes, for example, still shows as a difference.
        EXPECT_EQ(covered | Hand | Bag, Face | Eyes | EyesBrow | Mouth | Hair | Jacket | Pants | Shoes | Hand | Bag);
        const AvatarAnimationCSVData* motion = AvatarAnimationUtility::GetAvatarAnimationInfo(motionIndex);
        // A motion has to match the gender exactly, while a part may also be made for All.
        EXPECT_TRUE(motion && motion->Gender == gender) << "motion " << motionIndex;
    }
};

TEST_F(ShippedDataTest, EveryPartAndMotionCanBeWorn) {
    // The loop below would pass without checking anything if the table had loaded empty.
    ASSERT_FALSE(Tables().PARTSINFO.builtIn.empty());
    for (const PartsCSVData& row : Tables().PARTSINFO.builtIn) {
        SCOPED_TRACE(row.ObjectFileName);
        EXPECT_TRUE(PartsUtility::GetPartsThumbnailImage(row.Index));
        const PartsController* part = PartsUtility::GetPartsObject(row.Index);
        ASSERT_TRUE(part);
        // Compares addresses: the renderer must sit on the very object that carries the
        // controller, not on a child of it.
        EXPECT_EQ(&part->SkinnedMeshRenderer().Object(), &part->Object());
        // The root bone is looked for among the part's own bones, so a name missing from that list
        // is a mistake in the baked model.
        EXPECT_THAT(part->BoneNameList(), testing::Contains(part->RootBoneName()));
    }
    for (const AvatarAnimationCSVData& row : Tables().AVATAR_ANIMATION_INFO.builtIn) {
        SCOPED_TRACE(row.AnimationFileName);
        EXPECT_TRUE(AvatarAnimationUtility::GetAvatarAnimation(row.Index));
        EXPECT_TRUE(AvatarAnimationUtility::GetAnimationThumbnail(row.Index));
    }
}

TEST_F(ShippedDataTest, TheDiceAlwaysDressesADollWhollyInFreeItemsOfItsGender) {
    constexpr Parts Accessories = Parts::Hand | Parts::Bag;
    constexpr Parts Needed = Parts::Face | Parts::Eyes | Parts::EyesBrow | Parts::Mouth | Parts::Hair | Parts::Jacket |
                             Parts::Pants | Parts::Shoes;
    ScriptableObjectUtility::LoadScriptableObjectData();
    const auto dice = ScriptableObjectUtility::RandomPartsScriptableObject();
    ASSERT_TRUE(dice);
    // The lists are read by their serialized names from the converted asset, so renaming those
    // fields breaks this check.
    const Value authored = ToValue(*dice);
    for (const char* list : {"_femalePartsList", "_malePartsList"})
        EXPECT_GE(authored[list].Items().size(), 8U) << list;
    for (const Gender gender : {Gender::Female, Gender::Male}) {
        // Outfits are random, so one roll proves little. The ASSERTs in the loop stop at the first
        // bad outfit instead of reporting hundreds.
        for (int roll = 0; roll < 400; ++roll) {
            const RandomPartsInfo outfit = dice->GetRandomPartsInfo(gender).value();
            SCOPED_TRACE(testing::PrintToString(outfit.PartsList()));
            Parts covered = Parts::None;
            for (const int index : outfit.PartsList()) {
                const PartsCSVData* row = PartsUtility::GetPartsInfo(index);
                ASSERT_TRUE(row && !Overlaps(covered, row->Parts)) << index;
                // An item that covers several places is listed under the Set tab, not under the
                // flags it covers, so it has to be looked up there.
                const Parts tab = row->IsSetParts() ? Parts::Set : row->Parts;
                ASSERT_THAT(dice->GetPurchaseAndFreePartsIndexList(gender, tab), testing::Contains(index));
                covered |= row->Parts;
            }
            // The accessories are masked out because an outfit may come with or without them. What
            // is left must be exactly the needed flags.
            ASSERT_EQ(covered & ~Accessories, Needed);
            ASSERT_THAT(dice->GetPurchaseAndFreeMotionIndexList(gender), testing::Contains(outfit.MotionIndex()));
        }
    }
}

TEST_F(ShippedDataTest, TheSetsThatTheTutorialShowsAreFreeAndKeepHerHair) {
    // The order of this list is what counts, since the test looks at its first two entries only.
    const std::vector<int> sets = Saves().PurchaseInfo().GetSortPartsIndexList(Gender::Female, Parts::Set);
    for (size_t cell = 0; cell < 2; ++cell) {
        const PartsCSVData& row = *PartsUtility::GetPartsInfo(sets.at(cell));
        EXPECT_EQ(row.PurchaseType, PurchaseType::Free) << row.Index;
        // A set that also covered Hair would take off the hair chosen before it.
        EXPECT_FALSE(Overlaps(row.Parts, Parts::Hair)) << row.Index;
    }
}

TEST_F(ShippedDataTest, EveryDecorationItemCanBePlaced) {
    using namespace DecorationItemUtility;
    for (const DecorationItemCSVData& row : Tables().DECORATIONITEMINFO.builtIn) {
        SCOPED_TRACE(row.ObjectFileName);
        EXPECT_TRUE(GetDecorationItemThumbnail(row.Index));
        // An item takes one of three forms, a background, a flat sprite or an object in the room,
        // so one successful lookup is enough.
        EXPECT_TRUE(GetBGSprite(row.Index) || GetUISprite(row.Index) || GetDecorationItemController(row.Index));
    }
}

TEST_F(ShippedDataTest, EveryPresetAndStageIsMadeOfItemsThatExist) {
    using enum DecorationItemType;
    for (const auto& row : Tables().PRESET_ITEM_INFO.builtIn) {
        SCOPED_TRACE(row.ObjectFileName);
        // Stops before the next line, which dereferences the preset's data without a check.
        ASSERT_TRUE(PresetItemUtility::GetPresetThumbnail(row.Index));
        // Takes the room by value, so the loops below work on their own copy.
        const DecorationInfoData room = PresetItemUtility::GetPresetData(row.Index)->PresetData;
        ExpectItem(room.BGItemIndex, {BG});
        for (const auto& doll : room.DecorationCharacterList)
            ExpectDressed(doll.Gender, doll.PartsList, doll.AnimationIndex);
        // The lists are separated by kind: a sticker placed among the objects exists as an item
        // but still fails here.
        for (const auto& thing : room.DecorationObjectList) ExpectItem(thing.ItemIndex, {Pet, Vehicle});
        for (const auto& sticker : room.DecorationUIList) ExpectItem(sticker.ItemIndex, {UI});
        for (const auto& bubble : room.DecorationUISpeechBubbleList) ExpectItem(bubble.ItemIndex, {Speech_Bubble});
    }
    for (const auto& row : Tables().STAGE_INFO.builtIn) {
        SCOPED_TRACE(row.ObjectFileName);
        const auto stage = StageUtility::GetStagePresetData(row.Index);
        // A stage that does not load ends the test, because everything below reads from it.
        ASSERT_TRUE(stage);
        ExpectItem(stage->BGItemIndex, {BG});
        for (const auto& doll : stage->StageCharacterList) {
            // Dolls of a stage bring their own thumbnail, which the presets above are not asked
            // for.
            EXPECT_TRUE(doll.CharacterThumbnail.Get());
            ExpectDressed(doll.Gender, doll.PartsList, doll.AnimationIndex);
        }
        for (const int index : stage->StageDecorationObjectList) ExpectItem(index, {Pet, Vehicle});
        for (const int index : stage->StageDecorationUIList) ExpectItem(index, {UI});
        for (const int index : stage->StageSpeechBubbleUIList) ExpectItem(index, {Speech_Bubble});
    }
}

TEST_F(ShippedDataTest, TheOtherAuthoredAssetsLoadWithTheirPictures) {
    for (const int index : SkinUtility::GetSkinIndexList()) EXPECT_TRUE(SkinUtility::GetSkinResource(index)) << index;
    for (const auto& app : Tables().APP_RECOMMEND_INFO.builtIn) {
        // The table holds the bare file name, and the folder is added here.
        EXPECT_TRUE(Assets::Instance().Load<Sprite>("Textures/AppRecommendThumbnail/" + app.ThumbnailFileName))
            << app.Index;
    }
    EXPECT_TRUE(Assets::Instance().Load<MissionEventOpenTimeScriptableObject>(
        "ScriptableObject/MissionEventOpenTimeScriptableObject"));
    const auto paints =
        Assets::Instance().Load<BGColorListScriptableObject>("ScriptableObject/BGColorListScriptableObject");
    ASSERT_TRUE(paints);
    // Loading alone is not enough: the list must also contain the colour that is selected by
    // default.
    EXPECT_TRUE(paints->DefaultSelectColor());
}

TEST_F(ShippedDataTest, EachBodyHasEnoughToWear) {
    // "items" counts the rows listed in a tab, "shapes" the different models among them once
    // palettes are ignored.
    struct Least {
        Parts tab;
        size_t items, shapes;
    };
    using enum Parts;
    for (const Gender gender : {Gender::Female, Gender::Male}) {
        SCOPED_TRACE(gender == Gender::Male ? "boy" : "girl");
        // Six faces may share one shape, since they can differ in palette alone. Hair needs 18
        // rows and 8 shapes, so 18 colours of 5 models would fail.
        for (const Least& least : {Least{Face, 6, 1},
                                   {Eyes, 12, 6},
                                   {EyesBrow, 6, 3},
                                   {Mouth, 8, 8},
                                   {Hair, 18, 8},
                                   {Jacket, 14, 6},
                                   {Pants, 12, 5},
                                   {Shoes, 8, 4},
                                   {Hand, 8, 8},
                                   {Bag, 6, 4},
                                   {Set, 8, 6}}) {
            // Asks for the list the player would see for this gender, so a part made for one body
            // does not count for the other.
            const std::vector<int> listed = Saves().PurchaseInfo().GetSortPartsIndexList(gender, least.tab);
            std::set<std::string> shapes;
            for (const int index : listed) shapes.insert(ShapeOf(PartsUtility::GetPartsInfo(index)->ObjectFileName));
            // The object path only serves to name the tab in the failure message.
            EXPECT_GE(listed.size(), least.items) << PartsUtility::GetPartsObjectPath(least.tab);
            EXPECT_GE(shapes.size(), least.shapes) << PartsUtility::GetPartsObjectPath(least.tab);
        }
        EXPECT_GE(Saves().PurchaseInfo().GetSortMotionIndexList(gender).size(), 10U);
    }
}

TEST_F(ShippedDataTest, ThereIsEnoughForRoomsMissionsAndOffers) {
    using enum DecorationItemType;
    // The first entry spells out the pair type and the others take it over, so it must stay in
    // front or be written out elsewhere.
    for (const auto& [type, least] : {std::pair{BG, 16U}, {Pet, 8U}, {Vehicle, 6U}, {UI, 36U}, {Speech_Bubble, 8U}}) {
        EXPECT_GE(std::ranges::count(Tables().DECORATIONITEMINFO.builtIn, type, &DecorationItemCSVData::ItemType),
                  least);
    }
    // The minimum holds for each type separately: ten BG stages do not make up for three Free
    // ones.
    for (const StageType type : {StageType::BG, StageType::Recommend, StageType::Free}) {
        EXPECT_GE(std::ranges::count(Tables().STAGE_INFO.builtIn, type, &StageCSVData::StageType), 4);
    }
    EXPECT_GE(Tables().PRESET_ITEM_INFO.builtIn.size(), 4U);
    EXPECT_GE(Tables().SKIN_INFO.builtIn.size(), 6U);
    EXPECT_GE(Tables().AD_PACKAGE_ITEM_INFO.builtIn.size(), 4U);
    EXPECT_GE(Tables().LOCAL_PUSH_REWARD_INFO.builtIn.size(), 4U);
    EXPECT_GE(Tables().APP_RECOMMEND_INFO.builtIn.size(), 3U);
}

TEST_F(ShippedDataTest, EverySkinToneAndWhatTheTutorialPointsAtIsFree) {
    // Faces carry the skin tone, so every Face row must be free. Rows for other parts pass without
    // a look at their price.
    for (const PartsCSVData& row : Tables().PARTSINFO.builtIn)
        EXPECT_TRUE(row.Parts != Parts::Face || IsFree(&row)) << row.Index;

    // It points at cell 3 of the hair and cell 2 of the sets, and cell 0 is the take-off cell. The lists are ordered
    // anew once nothing is new any more.
    for (const int year : {2027, 2031}) {
        // The clock has to be set before Start, so that the lists are ordered for that date.
        device.now = DateTime(year, 1, 5, 10);
        Start();
        for (const auto& [tab, cell] : {std::pair{Parts::Hair, 3}, {Parts::Set, 2}}) {
            const std::vector<int> listed = Saves().PurchaseInfo().GetSortPartsIndexList(Gender::Female, tab);
            // Cell 0 has no entry in the list, so cell 3 of the hair is listed[2] and cell 2 of
            // the sets is listed[1].
            const int index = listed.at(cell - 1);
            EXPECT_TRUE(IsFree(PartsUtility::GetPartsInfo(index))) << index << " in " << year;
        }
    }
}

TEST_F(ShippedDataTest, EveryLockedItemHasARouteAndEveryRouteGivesALockedItem) {
    // Both sets hold the same kind of text, built by route, so they can be compared directly. An
    // item offered twice in the same way counts once.
    std::set<std::string> needed, offered;
    // Gives "part 12 in package 3" or "part 12 as a reward". The package is part of the text, so
    // an item whose row names package 3 but which lies in package 2 shows up as a mismatch.
    const auto route = [](const std::string& kind, int index, std::optional<int> package) {
        return kind + " " + std::to_string(index) +
               (package ? " in package " + std::to_string(*package) : " as a reward");
    };
    const auto need = [&](const std::string& kind, const auto& rows) {
        for (const auto& row : rows) {
            // None would mean that the row says nothing about how the item is obtained, and it
            // would drop out of the comparison unnoticed.
            EXPECT_NE(row.PurchaseType, PurchaseType::None) << kind << " " << row.Index;
            // Only these two purchase types need a route. Rows of other types, such as Free, add
            // nothing, and offering one of them fails below.
            if (row.PurchaseType == PurchaseType::Reward) needed.insert(route(kind, row.Index, std::nullopt));
            if (row.PurchaseType == PurchaseType::ADPackage)
                needed.insert(route(kind, row.Index, row.ADPackageItemIndex));
        }
    };
    need("part", Tables().PARTSINFO.builtIn);
    need("decoration", Tables().DECORATIONITEMINFO.builtIn);
    need("motion", Tables().AVATAR_ANIMATION_INFO.builtIn);

    // Packages and app rewards both pass as an ItemSetCSVData, so the same three lists are read
    // for either. Without a package number the items count as rewards.
    const auto offer = [&](const ItemSetCSVData& items, std::optional<int> package) {
        for (const int index : items.PartsIndexLIst) offered.insert(route("part", index, package));
        for (const int index : items.DecorationItemIndexLIst) offered.insert(route("decoration", index, package));
        for (const int index : items.AnimationItemIndexLIst) offered.insert(route("motion", index, package));
    };
    for (const auto& package : Tables().AD_PACKAGE_ITEM_INFO.builtIn) offer(package, package.Index);
    for (const auto& app : Tables().APP_RECOMMEND_INFO.builtIn) {
        // The app row only holds the index of its reward, so a wrong index has to be caught before
        // the reward is dereferenced.
        const ItemSetCSVData* reward = Tables().APP_RECOMMEND_REWARD_INFO.builtIn.Find(app.RewardIndex);
        ASSERT_TRUE(reward) << "app " << app.Index;
        offer(*reward, std::nullopt);
    }
    const std::map<LocalPushRewardType, std::string> kinds{{LocalPushRewardType::Parts, "part"},
                                                           {LocalPushRewardType::Decoration, "decoration"},
                                                           {LocalPushRewardType::Motion, "motion"}};
    for (const auto& login : Tables().LOCAL_PUSH_REWARD_INFO.builtIn) {
        // Login rewards of a type that is not in the map are skipped, since they unlock none of
        // the three kinds of items.
        if (kinds.contains(login.RewardType))
            offered.insert(route(kinds.at(login.RewardType), login.RewardValue, std::nullopt));
    }
    // Equality works both ways: a locked item that nothing gives is missing from offered, and a
    // gift that is not locked is too many in it. ContainerEq lists both differences.
    EXPECT_THAT(offered, testing::ContainerEq(needed));
}

}  // namespace

}  // namespace Vorn
