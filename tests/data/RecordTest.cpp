/*
 * Checks the rules that the saved records keep by themselves: time stamps, daily renewal, free
 * indexes, list order and limits, and like and follower counts. Most tests build a record directly
 * and need no files. Only the one about clearing goes through the save files, with a Start on
 * either side, to show what was really stored. Many expected values sit right at a limit, so a
 * small change in rounding or order shows up.
 */
#include <cstdlib>
#include <ctime>

#include "DataTest.h"
#include "data/saves/records/LocalActiveMusicData.h"
#include "data/saves/records/LocalProfileImageData.h"

namespace Vorn {
namespace {

using RecordTest = DataTest;
using testing::ElementsAre;
using testing::Field;

constexpr std::int64_t MostLikes = std::numeric_limits<std::int64_t>::max();

TEST(DateStampTest, HoldsUtcTicksUnderTheTopBit) {
    const auto inSeoul = [] {
        // In a POSIX time zone the sign is reversed: KST-9 is nine hours ahead of UTC.
        setenv("TZ", "KST-9", 1);
        tzset();
        const std::int64_t unixEpoch = std::numeric_limits<std::int64_t>::min() + 621'355'968'000'000'000;
        // Nine o'clock in Seoul is midnight UTC, so it must give the epoch itself. The minimum is
        // a special case that is stored as plain 0, without the top bit.
        bool sound = DateStamp::Encode(DateTime(1970, 1, 1, 9)) == unixEpoch && DateStamp::Encode(DateTime::Min()) == 0;
        // Three o'clock on the first day of year 1 would fall before the calendar's start in UTC,
        // and it still has to survive the round trip.
        for (const DateTime time : {DateTime::Min(), DateTime(1, 1, 1, 3), DateTime(2027, 1, 5, 10), DateTime::Max()}) {
            sound = sound && DateStamp::Decode(DateStamp::Encode(time)) == time;
        }
        // The exit code carries the result to the parent process, and _Exit skips the clean-up
        // that belongs to the parent's objects.
        std::_Exit(sound ? 0 : 1);
    };
    // In a process of its own, which keeps the time zone from the other tests.
    EXPECT_EXIT(inSeoul(), testing::ExitedWithCode(0), "");
}

TEST_F(RecordTest, OffersAndMissionsComeBackOnALaterCalendarDay) {
    // Calendar days are compared, not spans of time: two minutes across midnight are enough, while
    // almost a whole day within one date is not. The cases with the same day in another month or
    // year catch a check of the day number alone, and a clock set back a day renews nothing.
    const std::tuple<DateTime, DateTime, bool> cases[] = {
        {DateTime::Min(), {2027, 1, 1, 10}, true},        {{2027, 1, 5, 0, 1}, {2027, 1, 5, 23, 59}, false},
        {{2027, 1, 5, 23, 59}, {2027, 1, 6, 0, 1}, true}, {{2027, 1, 5, 10}, {2027, 2, 5, 9}, true},
        {{2027, 1, 5, 10}, {2028, 1, 5, 9}, true},        {{2027, 1, 5, 10}, {2027, 1, 4, 11}, false},
    };
    for (const auto& [last, now, due] : cases) {
        SCOPED_TRACE(now.ToString());
        device.now = now;
        LocalUserInfoData user;
        user.SetADPackageRewardDateTime(last);
        user.SetAppRecommendRewardDateTime(last);
        // Both counts start one short of what their offer needs, so neither is valid whatever the
        // date. One more of each leaves the date to decide.
        user.ADPackageRewardCharacterDecorationCount = 1;
        user.AppRecommendCheckCount = 2;
        EXPECT_FALSE(user.IsADPackageRewardValidState() || user.IsAppRecommendValidState());
        ++user.ADPackageRewardCharacterDecorationCount;
        ++user.AppRecommendCheckCount;
        EXPECT_EQ(user.IsADPackageRewardValidState(), due);
        EXPECT_EQ(user.IsAppRecommendValidState(), due);
        // The remaining time always runs to the next midnight.
        EXPECT_EQ(now + TimeSpan(user.RemainRewardTime()), now.Date().AddDays(1));

        LocalMissionData missions{.TodayClearMissionCount = 3, .UnfinishedRandomStageIndex = 7};
        missions.SetLastMissionEventClearTime(last);
        missions.MissionEventInitializeCheck();
        // A due check resets both values and moves the stamp to now. Otherwise all three stay, so
        // repeating the check on the same day does no harm.
        EXPECT_EQ(missions.TodayClearMissionCount, due ? 0 : 3);
        EXPECT_EQ(missions.UnfinishedRandomStageIndex, due ? 0 : 7);
        EXPECT_EQ(missions.LastMissionEventClearTime(), due ? now : last);
    }
}

TEST_F(RecordTest, ClearingKeepsTheProfileAndStoresTheRest) {
    WriteSave("UserInfo.data",
              R"({"SnId": "me", "_testType": 1, "_uiTestType": 1, "_nickName": "Mia", "SkinIndex": 3})");
    // The list holds one post with default values, so a count of 0 afterwards shows that it was
    // removed.
    WriteSave("MissionInfo.data", R"({"CompleteMissionInfoList": [{}], "IScelebrityAlarm": true})");
    Start();
    EXPECT_TRUE(Saves().Clear());
    // Loads from the files again, so the checks below see what Clear stored and not what it left
    // in memory.
    Start();
    const LocalUserInfoData& user = Saves().UserInfo();
    // The id and the test group are dropped, while the name, the skin and the UI test group stay.
    EXPECT_EQ(std::tuple(user.SnId, user.TestType()), std::tuple("", ABTestType::None));
    EXPECT_EQ(std::tuple(user.NickName(), user.SkinIndex, user.UITestType()),
              std::tuple("Mia", 3, UIABTestType::UI_Type_A));
    EXPECT_EQ(Saves().MissionInfo().GetPostCount(), 0);
    EXPECT_TRUE(Saves().MissionInfo().IScelebrityAlarm);
}

TEST_F(RecordTest, CharactersFillGapsAndKeepTheirPlaceWhenChanged) {
    LocalCharacterInfoData characters;
    EXPECT_EQ(characters.GetNextCharacterIndex(), 1);
    characters.InsetCharacter(2, Gender::Female, {1}, 0);
    characters.InsetCharacter(4, Gender::Female, {1}, 0);
    characters.AddCharacter(1, Gender::Female, {1}, 0);
    // Index 2 exists already, so its entry is changed where it stands. Changing index 3 on the
    // next line adds nothing, as there is no such character.
    characters.InsetCharacter(2, Gender::Male, {7, 8}, 9);
    characters.ChangeCharacterInfo(3, Gender::Male, {}, 0);

    const auto slot = [](int index) { return Field(&LocalCharacter::CharacterIndex, index); };
    // InsetCharacter puts a new entry at the front and AddCharacter at the end: 2, then 4 2, then
    // 4 2 1.
    EXPECT_THAT(characters.CharacterList, ElementsAre(slot(4), slot(2), slot(1)));
    EXPECT_THAT(characters.GetCharacterInfo(2)->PartsList, ElementsAre(7, 8));
    // The lowest free index from 1 upwards is used, here the gap between 2 and 4.
    EXPECT_EQ(characters.GetNextCharacterIndex(), 3);
}

TEST_F(RecordTest, OnlyTheTwoNewestBackgroundsStay) {
    LocalCustomBGData backgrounds;
    EXPECT_EQ(backgrounds.GetNextMinIndex(), 0);
    // The list goes from 0 to 0 5, then to 5 2 as the oldest drops out. Adding 5 again moves it to
    // the end and gives 2 5 instead of a duplicate.
    for (const int index : {0, 5, 2, 5}) backgrounds.AddCustomBGData(index);
    const auto entry = [](int index) { return Field(&LocalCustomBGData::CustomBGData::Index, index); };
    EXPECT_THAT(backgrounds.CustomBGList, ElementsAre(entry(2), entry(5)));
    // The next index is one above the highest in use and does not fill gaps, unlike that of the
    // characters.
    EXPECT_EQ(backgrounds.GetNextMinIndex(), 6);
}

TEST_F(RecordTest, PostsAreNewestFirstAndMadeOnce) {
    LocalMissionData missions;
    for (int stage = 11; stage <= 17; ++stage) missions.AddClearMissionData(missions.GetNextMissionIndex(), stage, 2);
    // Index 0 is taken by then, so this post is ignored. Its 1000 likes would show in the follower
    // count below.
    missions.AddClearMissionData(0, 99, 1000);
    missions.SetSelectLike(3, true);
    // There is no post 77, so the like is dropped and does not count as following.
    missions.SetSelectLike(77, true);
    // Only the stages of the five newest posts are listed, though there are seven posts.
    EXPECT_THAT(missions.GetExceptStageIndexList(), ElementsAre(17, 16, 15, 14, 13));
    // Two likes from the post and one from the player.
    EXPECT_EQ(missions.GetCompleteMissionInfo(3)->TotoalLikeValue(), 3);
    EXPECT_FALSE(missions.IsLike(77));
    // Seven posts with 2 likes each make 14, and half of that is 7. The player's own like could
    // only make it 7.5, which is cut to 7.
    EXPECT_EQ(missions.TotalFollowerCount(), "7");
    EXPECT_EQ(missions.TotalFollowing(), "1");
}

TEST_F(RecordTest, FollowersAreHalfTheLikesInSinglePrecisionAndNeverOverflow) {
    // Two posts with equal likes make the half equal to one post's likes. A celebrity needs more
    // than 100,000. Twice 16,777,217 is 33,554,434, which a float rounds to 33,554,432, so one
    // follower is lost. The last sum stops at the largest value instead of overflowing, and half
    // of it as a float is 2 to the power of 62.
    const std::tuple<std::int64_t, std::int64_t, bool> cases[] = {{100'000, 100'000, false},
                                                                  {100'001, 100'001, true},
                                                                  {16'777'217, 16'777'216, true},
                                                                  {MostLikes, 1LL << 62, true}};
    for (const auto& [likes, followers, celebrity] : cases) {
        const LocalMissionData missions{{{.LikeValue = likes}, {.LikeValue = likes}}};
        EXPECT_EQ(missions.GetTotalFollowerCount(), followers);
        EXPECT_EQ(missions.IScelebrity(), celebrity);
    }
    // The player's own like must not push a full count over the limit.
    EXPECT_EQ((CompleteMissionInfo{.LikeValue = MostLikes, .IsSelectLike = true}.TotoalLikeValue()), MostLikes);

    // Fractions are cut off, so 1,500,000 is "1m". The division works on a float: 999,999,999
    // rounds up to a full 1000m, and 1,000,000,000,000 rounds to slightly less and gives "999b".
    const std::pair<std::int64_t, const char*> texts[] = {
        {999, "999"},           {1'000, "1k"},         {999'999, "999k"},          {1'500'000, "1m"},
        {999'999'999, "1000m"}, {1'000'000'000, "1b"}, {1'000'000'000'000, "999b"}};
    for (const auto& [value, text] : texts) EXPECT_EQ(LocalMissionData::ConvertFollowerFollowingValue(value), text);
}

TEST_F(RecordTest, DownloadTimesAndMusicKeepOneEntryForEachKey) {
    LocalProfileImageData images;
    images.AddItem(1, 10, {2020, 1, 1});
    images.AddItem(2, 10, {2021, 1, 1});
    // Adding for 2 again replaces its time, so there are two entries and not three.
    images.AddItem(2, 10, DateTime::FromUnixTime({}));
    EXPECT_FALSE(images.RemoveItem(11));
    // Both entries hold 10, but one call removes only the first of them, which leaves the entry
    // for 2.
    EXPECT_TRUE(images.RemoveItem(10));
    ASSERT_THAT(images.imageList,
                ElementsAre(Field(&LocalProfileImageData::UserInfo::downloadTime, 116'444'736'000'000'000)));
    EXPECT_EQ(images.imageList[0].DownloadTime(), DateTime::FromUnixTime({}));

    LocalActiveMusicData music;
    music.SetMusicIsNew(1, true);
    music.SetMusicIsNew(1, false);
    EXPECT_FALSE(music.GetMusicIsNew(1));
    // Music without an entry counts as new.
    EXPECT_TRUE(music.GetMusicIsNew(2));
}

}  // namespace

}  // namespace Vorn
