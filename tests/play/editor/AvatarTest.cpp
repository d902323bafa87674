/*
 * Checks how dolls are dressed, animated, pooled and thrown away, mostly by calling the avatar
 * classes directly on the running main screen. A doll comes from AvatarManager's pool and is
 * dressed by part numbers; the tests then compare its list of parts, the slots these cover and the
 * objects in the scene. The rule behind most of it is that no slot is covered twice and that a
 * slot with a default is never bare.
 */
#include <random>

#include "data/tables/catalogue/PartsUtility.h"
#include "engine/render/model/Animation.h"
#include "game/avatar/AvatarManager.h"
#include "play/harness/MainScreenTest.h"

namespace Vorn {
namespace {

// The eight slots that must be covered at all times. Others, such as the bag's, may stay empty.
constexpr Parts DefaultSlots = Parts::Face | Parts::Eyes | Parts::EyesBrow | Parts::Mouth | Parts::Hair |
                               Parts::Jacket | Parts::Pants | Parts::Shoes;

class AvatarTest : public MainScreenTest {
protected:
    void SetUp() override { ReachMain(); }

    // Dereferences the answer unchecked, so it is for Female and Male; Gender::All gives no doll.
    static AvatarController& Take(Gender gender) { return *AvatarManager::Instance()->GetAvatar(gender)->Value(); }
    // The first free part for the slot. A slot without one makes at() throw, which fails the test.
    static int FirstPart(Parts slot) {
        return PartsUtility::GetPartsInfoList(Gender::Female, slot, PurchaseType::Free, false).at(0)->Index;
    }
};

TEST_F(AvatarTest, RandomDressingNeverDoublesASlotNorBaresOneThatHasADefault) {
    // The fixed seed gives the same steps on each run, so a step number in a failure can be
    // reached again.
    std::mt19937 random(1);
    for (const Gender gender : {Gender::Female, Gender::Male}) {
        AvatarController& doll = Take(gender);
        doll.SetDefaultPartsAll();
        for (int step = 0; step < 1500; ++step) {
            // One of twelve single bits: a draw of 5, for instance, gives 1 << 5 = 32.
            const auto slot = static_cast<Parts>(1 << random() % 12);
            const auto choice = PartsUtility::GetPartsInfoList(gender, slot, PurchaseType::Free);
            const std::vector<int> worn = doll.CurrentPartsIndexList();
            // The order of the cases decides shared multiples: step 77 removes a part, though 11
            // divides it too. Steps that 7, 11 and 13 do not divide put on a random part if the
            // slot has one.
            if (step % 7 == 0) {
                doll.RemoveParts(worn.at(random() % worn.size()));
            } else if (step % 11 == 0) {
                doll.SetDefaultParts(slot);
            } else if (step % 13 == 0) {
                doll.RemoveSetParts();
            } else if (!choice.empty()) {
                const int part = choice.at(random() % choice.size())->Index;
                doll.SetEquip(part);
                // A part just put on goes to the end of the list.
                ASSERT_EQ(doll.CurrentPartsIndexList().back(), part);
            }

            // Gathers the slots covered so far. A part may cover several, so each is held against
            // the sum of those before it.
            Parts covered = Parts::None;
            for (const EquipPartsInfo& part : doll.CurrentEquipPartsList()) {
                ASSERT_FALSE(Overlaps(covered, part.Parts)) << "step " << step;
                covered |= part.Parts;
            }
            // A set counts for the slots it covers, so no default is needed under it.
            ASSERT_EQ(covered & DefaultSlots, DefaultSlots) << "step " << step;
            ASSERT_EQ(doll.IsEquipParts(slot), Overlaps(covered, slot));
            // As many part objects as list entries: no model of a removed part stays behind in the
            // scene.
            ASSERT_EQ(doll.Object().GetComponentsInChildren<PartsController>().size(),
                      doll.CurrentEquipPartsList().size());
        }
    }
}

TEST_F(AvatarTest, WhatComesOffGivesWayToTheDefaultsOrToNothing) {
    AvatarController& doll = Take(Gender::Female);
    doll.SetDefaultPartsAll();
    const std::vector<int> defaults = doll.CurrentPartsIndexList();
    const int dress = FirstPart(Parts::Set);
    const int bag = FirstPart(Parts::Bag);

    // The dress must displace the default jacket 601 and pants 701. The last number must not keep
    // the two before it from being worn.
    doll.EquipPartsList({dress, bag, 99999});
    EXPECT_THAT(doll.CurrentPartsIndexList(),
                AllOf(Contains(dress), Contains(bag), Not(Contains(601)), Not(Contains(701))));
    // A jacket alone drives out the whole dress, and the pants slot this bares gets its default
    // 701 back.
    doll.SetEquip(603);
    EXPECT_THAT(doll.CurrentPartsIndexList(), AllOf(Contains(603), Contains(701), Not(Contains(dress))));
    doll.SetEquip(dress);
    doll.RemoveSetParts();
    doll.RemoveParts(bag);
    // The order is left open because parts that come back are added behind those that stayed.
    EXPECT_THAT(doll.CurrentPartsIndexList(), testing::UnorderedElementsAreArray(defaults));
}

TEST_F(AvatarTest, AMotionThatHasNoClipIsTheIdleOne) {
    AvatarController& doll = Take(Gender::Male);
    const Animation& animation = *doll.Object().GetComponentsInChildren<Animation>().at(0);
    for (const int motion : {0, 99999}) {
        // Waving first makes sure that the idle clip was really started and is not left from the
        // pass before.
        doll.SetAnimation(101);
        EXPECT_THAT(animation.CurrentState(), HasSubstr("wave"));
        doll.SetAnimation(motion);
        EXPECT_EQ(animation.CurrentState(), "animation_idle");
        // The number asked for is kept, even though another clip plays.
        EXPECT_EQ(doll.AnimationIndex(), motion);
    }
}

TEST_F(AvatarTest, AReleasedDollKeepsNothingOfItsLastUser) {
    EXPECT_FALSE(AvatarManager::Instance()->GetAvatar(Gender::All));
    // The release follows at once, so the callback must never run.
    Editor().SetCharacterDecoration(3, Gender::Female, true, {}, 0, [] { ADD_FAILURE() << "It was released first"; });
    Editor().ReleaseCharacterObject();

    AvatarController& doll = Take(Gender::Female);
    EXPECT_THAT(doll.CurrentPartsIndexList(), IsEmpty());
    doll.SetDefaultPartsAll();
    // The editor gave its doll back above and the test has since taken one, so a second release
    // must leave that one dressed.
    Editor().ReleaseCharacterObject();
    Play("frames 2");
    EXPECT_EQ(doll.CurrentPartsIndexList().size(), 8U) << "The editor released a doll that is no longer its own";
    EXPECT_EQ(doll.CurrentScale(), Vec3(1));
    EXPECT_FALSE(doll.Object().IsWithin(Editor().Object()));
}

TEST_F(AvatarTest, ADiscardedDollTakesItsWholeObjectAlong) {
    std::vector<Ref<SceneObject>> dolls;
    // A Ref equals an empty one once its object is destroyed, so the dolls can be counted after
    // they are gone.
    for (int i = 0; i < 5; ++i) dolls.emplace_back(&Take(Gender::Female).Object());
    for (const auto& doll : dolls) doll->RequireComponent<AvatarController>().DeleteObject();
    AvatarManager::Instance()->Reset();
    // Four of the five objects must be gone, and one outlives the reset.
    EXPECT_EQ(std::ranges::count(dolls, Ref<SceneObject>()), 4);
}

}  // namespace
}  // namespace Vorn
