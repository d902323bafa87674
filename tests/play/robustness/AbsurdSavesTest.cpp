/*
 * Fills the save records with one extreme number and one extreme measure, writes them to disk,
 * restarts and then plays on through the screens that use them. Spoil changes the records in
 * memory, so SaveAll and the restart must follow before loading is put to the test. Visit then
 * goes from control to control, and random play ends the run. This happens once for each Absurdity
 * in the list at the end.
 */
#include <algorithm>
#include <climits>
#include <limits>

#include "data/saves/OffLineDataManager.h"
#include "game/room/DecorationObjectListController.h"
#include "play/harness/PlayTest.h"

namespace Vorn {
namespace {

/// Every index and count in the save files is the same wrong number, and every measure the same wrong measure.
struct Absurdity {
    // This becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::int64_t number;
    // One value serves as position, scale and parts of a rotation alike.
    float measure;
};

void PrintTo(const Absurdity& absurdity, std::ostream* out) { *out << absurdity.name; }

class AbsurdSavesTest : public PlayTest, public testing::WithParamInterface<Absurdity> {
protected:
    static constexpr int Kitten = 3001, Bubble = 5008;

    static void Spoil(OffLineDataManager& saves) {
        const std::int64_t big = GetParam().number;
        // Clamping comes before the cast, because a bare cast keeps the low 32 bits: the largest
        // 64-bit number would turn into -1 and the smallest into 0, neither of them extreme.
        const int index = static_cast<int>(std::clamp<std::int64_t>(big, INT_MIN, INT_MAX));
        const Vec3 measure(GetParam().measure);
        // This is no unit rotation. With a measure of 0 it has no length at all, and with 3e38 its
        // squared length overflows a float.
        const Quat turn(measure.x, measure.x, 0, 0);
        // The text is far too long, holds a line break, a tab and something like a format
        // placeholder, and breaks off after two bytes of a four-byte UTF-8 character.
        const std::string text = std::string(5000, 'W') + "\n\t{0}\xF0\x9F";
        const std::vector<int> parts{index, 102, 1103, 1103, 1164, 502};

        // Both characters have the same index, so looking one up by index is ambiguous.
        saves.CharacterInfo().CharacterList = {{index, static_cast<Gender>(index), parts, index},
                                               {index, Gender::Male}};

        // The last argument is true for Smallest alone, so the flag is tried both ways.
        DecorationInfoData room{index, index, index < 0};
        room.AddCharacter(static_cast<Gender>(index), parts, index, measure, measure, turn, measure.x);
        room.AddCharacter(Gender::Male, {}, 1, {}, measure, turn, measure.x);
        // Each id goes into all three lists, so a kitten also turns up as a sticker and as a
        // bubble, and a bubble as an object.
        for (const int item : {index, Kitten, Bubble}) {
            for (const Vec3& place : {measure, Vec3()}) {
                room.AddObject(item, place, measure, turn, measure.x);
                room.AddUI(item, place, measure, turn);
                room.AddSpeechBubble(item, text, place, measure, turn);
            }
        }
        // With the two characters and six objects above, these make 55 things, more than the fifty
        // that fit.
        for (int crowd = 0; crowd < 47; ++crowd) room.AddObject(Kitten, {}, Vec3(0.2F), turn, 0);
        room.AddSpeechBubble(Bubble, text, {0, 300, 0}, Vec3(1), Quat());
        saves.DecorationInfo().DecorationInfoDataList = {room, room};
        saves.DecorationInfo().DecorationInfoDataList.back().Index = 1;  // The list shows no room 0.
        saves.CustomBGInfo().CustomBGList = {{index}, {index}};

        const CompleteMissionInfo post{index, index, {}, big, true};
        saves.MissionInfo() = {{post, post, post}, index, big, index};

        LocalPurchaseInfoData& unlocks = saves.PurchaseInfo();
        unlocks.ADPurchasePackageItemList = unlocks.RewardPurchasePartsItemList =
            unlocks.RewardPurchaseDecorationItemList = unlocks.RewardPurchasemotionItemList = {{big, index}, {big, 1}};
        unlocks.ADPurchasePartsItemList = unlocks.ADPurchaseDecorationItemList = unlocks.ADPurchasemotionItemList =
            parts;

        LocalUserInfoData& user = saves.UserInfo();
        user.SetNickName(text);
        user.SetIntroduce(text);
        user.SetTestType(static_cast<ABTestType>(index));
        user.SetUITestType(static_cast<UIABTestType>(index));
        user.SetMigrationComplete(false);
        user.AdCount = user.ADPackageRewardCharacterDecorationCount = user.AppRecommendCheckCount =
            user.RandomEquipCharacterCount = user.SkinIndex = user.ABTestCachingKey = index;
        user.ADPackageRewardBinaryTime = user.AppRecommendRewardBinaryTime = user.LastLoginBinaryTime = big;
        user.AppRecommendExceptList = parts;
        user.ReviewCheckValueInfo = {index, index, index, index};
    }

    /// Taps each in turn, first closing any offer or notice that is in its way.
    void Visit(const Names& targets) {
        for (const std::string& target : targets) {
            Play("wait 1.5");
            // After four steps back the tap is played whether or not the target has appeared, so
            // the loop cannot go on for ever.
            for (int tries = 0; tries < 4 && !Reachable(target); ++tries) Play("back\nwait 0.5");
            Play("tap " + target);
        }
    }
};

TEST_P(AbsurdSavesTest, TheGamePlaysOn) {
    options.screenSize = {360, 640};
    ReachMain();
    Spoil(OffLineDataManager::Instance());
    ASSERT_TRUE(OffLineDataManager::Instance().SaveAll());
    Play("restart");
    // Such a warning would mean that a spoilt record was replaced by an empty one, and the rest of
    // the test would prove nothing.
    ASSERT_FALSE(log.TakeWarning("starts fresh"));
    ReachMain();

    Visit({"@OnClickCharacterBtn", "@OnClickChangeCharacterBtn", "SaveCharacter", "Confirm"});
    // The name needs the same clamping as in Spoil, since the background was stored under the
    // clamped index.
    Visit({"BGTab", "Imported" + std::to_string(std::clamp<std::int64_t>(GetParam().number, INT_MIN, INT_MAX))});
    // The saved room holds more things than a room takes: what fits comes back, and one box says so, rather than one
    // for each of the others.
    Visit({"SaveRoom", "SavedRoom", "Confirm"});
    Play("wait 1");
    EXPECT_THAT(Popups(), Contains(HasSubstr("MessageBox")));
    Visit({"Confirm"});
    Play("wait 1");
    EXPECT_THAT(Popups(), Not(Contains(HasSubstr("MessageBox"))));
    EXPECT_TRUE(DecorationObjectListController::Instance()->IsFull());
    Visit({"NewRoom", "MyPage"});
    Shot();
    Play("ad reward");
    Visit({"StartStage"});
    // The stage may begin at once or ask first, and Confirm is tapped just in the second case.
    if (Reachable("FinishStage") == 0) Visit({"Confirm"});
    Visit({"FinishStage", "Confirm", "PostResult"});
    Shot();
    Visit({"SaveRoom", "SavedRoom", "Confirm"});
    Play("monkey 200");
}

using Limits = std::numeric_limits<std::int64_t>;
// 3e38 is just below the largest float, so doubling it gives infinity, while the square of 1e-30
// vanishes to 0.
INSTANTIATE_TEST_SUITE_P(, AbsurdSavesTest,
                         testing::Values(Absurdity{"Largest", Limits::max(), 3e38F},
                                         Absurdity{"Smallest", Limits::min(), -3e38F}, Absurdity{"Zero", 0, 0},
                                         Absurdity{"OfAnotherKind", 4035, 1e-30F}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Vorn
