/*
 * Dresses the doll in the editor and compares three things that must agree: what the editor says
 * is worn, the marks on the list's cells, and the doll itself. The tab chosen in the bar decides
 * what the grid holds, and a tap on a cell changes the doll and the marks together. Other tests
 * look at pictures, at the meshes kept for drawing, and at when thumbnails are read. The grid's
 * first cell takes things off, so items are counted from position 1.
 */
#include "engine/image/Png.h"
#include "engine/render/model/Animation.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/render/paint/FramePainter.h"
#include "engine/render/sprite/ParticleSystem.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "game/lists/PartsTypeListScrollController.h"
#include "game/menu/MainIconUI.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

constexpr int BoysDefaultHair = 502;
constexpr int KittenHair = 504;  // At the far end of its list.

using WardrobeTest = MainScreenTest;

// The group decides the order of the tabs, the gender which clothes and which event names are
// expected.
struct Wearer {
    UIABTestType group;
    Gender gender;
};

class EveryTabTest : public MainScreenTest, public testing::WithParamInterface<Wearer> {
protected:
    // A motion is a single current index, whereas parts are worn side by side, so the two kinds
    // are asked about differently.
    static bool Has(ThumbnailScrollInfo item) {
        return item.Type == ThumbnailType::Motion ? Editor().GetCurrentMotionIndex() == item.Index
                                                  : Editor().IsEquipParts(item.Index);
    }

    // Expects the tab to be open with its defaults on, and leaves it that way for the next tab.
    void PutOnAndTakeOff() {
        // Moves past items that are already worn or need a video, since neither would go on with
        // one tap. With the default at position 1 and a locked item at 2, it settles on 3. The
        // item must be among the cells now filled.
        std::size_t position = 1;
        const auto itemAt = [&] { return SmallGrid().SlotAt<ThumbnailScrollUI>(position)->CurrentInfo().value(); };
        while (Has(itemAt()) || ThumbnailScrollUI::NeedsVideo(itemAt().Type, itemAt().Index)) ++position;
        const ThumbnailScrollInfo item = itemAt();
        const std::vector<int> defaults = Doll().CurrentPartsIndexList();

        // Two ways off: a second tap on the item itself, or the cell made for it. Both must bring
        // back the same defaults, in whatever order the doll lists them.
        for (const std::string& takeOff : {Item(item.Index), std::string("TakeOff")}) {
            Pick(item.Index);
            EXPECT_TRUE(Has(item));
            EXPECT_THAT(Badges(item.Index), Contains("Worn"));
            Tap(takeOff);
            EXPECT_FALSE(Has(item));
            EXPECT_THAT(Badges(item.Index), Not(Contains("Worn")));
            EXPECT_THAT(Doll().CurrentPartsIndexList(), testing::UnorderedElementsAreArray(defaults));
        }
    }
};

TEST_P(EveryTabTest, PutsSomethingOnAndTakesItOffInBothWays) {
    const auto [group, gender] = GetParam();
    const std::string body = gender == Gender::Male ? "male_" : "female_";
    ReachMain();
    // Set before the editor opens, so that the tab bar is laid out for this group.
    User().SetUITestType(group);
    Dress();
    if (gender == Gender::Male) Tap("ChangeGender");

    Names slots;
    for (const PartsIconInfo& tab : PartsTypeListScrollController::Instance()->TableData())
        slots.emplace_back(tab.IsMotion ? "Motion" : EnumName(tab.PartsType));
    ASSERT_THAT(slots, testing::UnorderedElementsAre("Hair", "Face", "Eyes", "EyesBrow", "Mouth", "Jacket", "Pants",
                                                     "Shoes", "Set", "Hand", "Bag", "Motion"));
    // The second tab tells the groups apart: a face in the one, a jacket in the other. It also
    // proves that the setting above took effect.
    EXPECT_EQ(slots[1], group == UIABTestType::UI_Type_A ? "Face" : "Jacket");

    for (const std::string& slot : slots) {
        SCOPED_TRACE(slot);
        NewEvents();
        // The editor opens on hair, whose tab therefore cannot be tapped and logs nothing.
        if (slot != "Hair") {
            OpenTab(slot);
            EXPECT_THAT(NewEvents(),
                        ElementsAre("character_costume_" + body + slot, "character_costume_tap_" + body + slot));
        }
        EXPECT_EQ(Reachable(slot + "Tab"), 0U);
        // Motions are no kind of part, so the grid reports None for them.
        EXPECT_EQ(EnumName(SmallGrid().CurrentParts()), slot == "Motion" ? "None" : slot);
        EXPECT_EQ(SmallGrid().CurrentGefnder(), gender);
        PutOnAndTakeOff();
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, EveryTabTest,
                         testing::Values(Wearer{UIABTestType::UI_Type_A, Gender::Female},
                                         Wearer{UIABTestType::UI_Type_B, Gender::Male}));

TEST_F(WardrobeTest, EveryGroupOpensOnHairAndHasItsSetsWhereTheTutorialLooks) {
    ReachMain();
    Dress();
    for (const auto& member : DescribeEnum(UIABTestType{}).Members()) {
        if (member.name == "Max") continue;
        SCOPED_TRACE(member.name);
        User().SetUITestType(static_cast<UIABTestType>(member.value));
        // Changing the body fills the tab bar again for the new group, and must lead back to hair.
        // The body alternates from one group to the next.
        Tap("ChangeGender");
        EXPECT_EQ(SmallGrid().CurrentParts(), Parts::Hair);

        PartsTypeListScrollController::Instance()->SetDreeFocus();
        Play("frames 3");
        // A plain tap, not OpenTab, which would drag the bar and so hide a sets tab that is out of
        // sight.
        Tap("HandTab");
        EXPECT_EQ(Reachable("SetTab"), 1U);
    }
}

TEST_F(WardrobeTest, EachMotionShowsItsOwnPoseInNoOutfit) {
    ReachMain();
    Dress();
    OpenTab("Motion");
    ASSERT_EQ(SmallGrid().CurrentParts(), Parts::None);
    std::vector<Bitmap> shown;
    // After the cell that takes hers off, to the end of the list.
    for (std::size_t position = 1;; ++position) {
        const ThumbnailScrollUI* cell = SmallGrid().SlotAt<ThumbnailScrollUI>(position);
        if (!cell) {
            Play("drag 360 1250 360 1100\nwait 0.5");  // A row below comes into view, and is bound.
            cell = SmallGrid().SlotAt<ThumbnailScrollUI>(position);
        }
        // Still no cell after the drag means that the list has ended.
        if (!cell) break;
        ASSERT_EQ(cell->CurrentInfo().value().Type, ThumbnailType::Motion);
        SCOPED_TRACE(Item(cell->CurrentInfo()->Index));
        const auto images = cell->Object().GetComponentsInChildren<Image>();
        const auto picture = std::ranges::find(images, "Picture", [](Image* image) { return image->Object().Name(); });
        ASSERT_NE(picture, images.end());
        ASSERT_TRUE((*picture)->Object().IsActive() && (*picture)->GetSprite());
        const Bitmap& bitmap = shown.emplace_back((*picture)->GetSprite()->ToBitmap());
        // A figure in one colour, bluest and least green: the mint and pink of the doll's own clothes never show.
        EXPECT_EQ(std::ranges::count_if(
                      bitmap.Pixels(),
                      [](Pixel pixel) { return pixel.a > 128 && (pixel.g >= pixel.r || pixel.r > pixel.b); }),
                  0);
        // Compares with the earlier pictures only, leaving out the one just added: the third is
        // held against the first and second.
        for (const Bitmap& other : std::span(shown).first(shown.size() - 1)) EXPECT_FALSE(other == bitmap);
    }
    // Keeps the test from passing on a list that ended after a few cells.
    EXPECT_GE(shown.size(), 10U);
}

TEST_F(WardrobeTest, TheMarksFollowARandomOutfitAndAChangeOfBody) {
    ReachMain();
    Dress();
    Pick(LongHair);
    const std::vector<int> before = Doll().CurrentPartsIndexList();
    NewEvents();

    Tap("RandomOutfit");
    EXPECT_NE(Doll().CurrentPartsIndexList(), before);
    // Chance may choose the long hair again, so the mark is compared with what is worn instead of
    // being expected gone.
    EXPECT_EQ(std::ranges::count(Badges(LongHair), "Worn"), Editor().IsEquipParts(LongHair) ? 1 : 0);
    Tap("ChangeGender");
    EXPECT_THAT(Badges(BoysDefaultHair), Contains("Worn"));
    Tap("RandomOutfit");
    EXPECT_EQ(Doll().CurrentGender(), Gender::Male);
    EXPECT_THAT(NewEvents(), ElementsAre("character_btn_random_female", "character_random_male"));
}

TEST_F(WardrobeTest, OutfitsTriedOnOneAfterAnotherLetGoOfTheClothesNotWornAndTheFirstLooksTheSameAgain) {
    ReachMain();
    Dress();
    // Moving sparkles would make two pictures of the same outfit differ.
    for (ParticleSystem* sparkles : Editor().Object().GetComponentsInChildren<ParticleSystem>())
        sparkles->Object().SetActive(false);
    // A new doll with long hair, held at the start of its motion, so that two pictures of it can be alike.
    const auto longHaired = [this] {
        Tap("ChangeGender");
        Tap("ChangeGender");
        Pick(LongHair);
        Play("wait 1");
        for (Animation* motion : Doll().Object().GetComponentsInChildren<Animation>()) {
            // Stopping alone would freeze the motion wherever it happened to be; playing the state
            // again takes it back to its start.
            motion->SetSpeed(0);
            motion->Play(motion->CurrentState());
        }
        // Shared ownership keeps these meshes alive through the outfits to come, so the drawing
        // side can be asked about them later and their addresses stay their own.
        std::vector<std::shared_ptr<const Mesh>> meshes;
        for (const MeshRenderer* part : Doll().Object().GetComponentsInChildren<MeshRenderer>())
            meshes.push_back(part->GetMesh());
        return meshes;
    };
    const MeshUploads& uploads = FramePainter::Instance().Meshes();
    const auto held = [&uploads](const std::vector<std::shared_ptr<const Mesh>>& meshes) {
        return std::ranges::count_if(meshes, [&](const auto& mesh) { return uploads.Holds(*mesh); });
    };
    const auto firstMeshes = longHaired();
    const Bitmap first = Shot();
    // Holds only after the picture above, since drawing is what brings the meshes in.
    EXPECT_EQ(held(firstMeshes), std::ssize(firstMeshes));

    // The first clothes come up again among the random ones, but not all of them every time.
    std::ptrdiff_t leastHeld = std::ssize(firstMeshes);
    for (int outfit = 0; outfit < 40; ++outfit) {
        Tap("RandomOutfit");
        Shot();
        // The lowest count of all outfits is kept, because a later one may bring some of the first
        // clothes back.
        leastHeld = std::min(leastHeld, held(firstMeshes));
    }
    // Draws the same outfit for as many frames as unused meshes are kept, so that what the earlier
    // outfits left behind is old enough to go before the size is measured.
    for (std::uint64_t frame = 0; frame < MeshUploads::KeptFrames; ++frame) Shot();
    EXPECT_LE(uploads.Bytes(), MeshUploads::DefaultBudget);
    EXPECT_LT(leastHeld, std::ssize(firstMeshes));

    // Compares pointers: the same mesh objects must come back, not equal copies of them.
    EXPECT_EQ(longHaired(), firstMeshes);
    EXPECT_TRUE(Shot() == first) << "drawn again from pictures decoded anew";
}

// No view shows these two buttons.
TEST_F(WardrobeTest, TheResetAndLeaveButtonsAskFirst) {
    ReachMain();
    Dress();
    Pick(LongHair);
    // Switched on by hand, so that they can be tapped like the others.
    for (const std::string name : {"ResetCharacter", "LeaveEditor"})
        MainIconUI::Instance()->Object().Find("Buttons/Icons/Edges/" + name)->SetActive(true);

    Tap("ResetCharacter");
    Answer("PARTS_CLEAR");
    EXPECT_THAT(Badges(LongHair), Not(Contains("Worn")));
    Tap("LeaveEditor");
    Answer("CHARACTER_EDIT_CANCEL");
    EXPECT_FALSE(Editor().IsShown());
    EXPECT_EQ(Characters().size(), 2U);
}

TEST_F(WardrobeTest, AThumbnailIsNotReadUntilItsRowComesIntoView) {
    // A file that is no picture takes the place of a thumbnail at the far end of the hair list. It
    // has to be written and added to the resources before the game starts.
    const std::filesystem::path broken = folder / "resources/Textures/PartsThumbnail/kitten_ginger.png";
    std::filesystem::create_directories(broken.parent_path());
    ASSERT_TRUE(Files::Write(broken, "no picture"));
    options.extraResources.push_back(folder / "resources");
    ReachMain();
    Dress();
    Shot();
    ASSERT_FALSE(HasFailure());

    // Asking for the thumbnail directly does fail, which proves that the broken file is the one in
    // use and that drawing the editor had not read it.
    EXPECT_THROW(ThumbnailScrollUI::GetThumbnailSprite(ThumbnailType::Parts, KittenHair), DataError);
}

}  // namespace
}  // namespace Vorn
