/*
 * Plays stages from the page to the posted picture and checks the daily limit, what each type of
 * stage allows, and what happens to the room when she leaves, posts or cannot save. EnterStage
 * fixes the stage through UnfinishedRandomStageIndex, while the tests of the draw tap StartStage
 * themselves. A stage borrows the room, so several tests compare Room::Contents() before, during
 * and after it. Days are passed by setting the clock and restarting. The last test takes a
 * screenshot of a stage and looks for the posted picture in it.
 */
#include <set>

#include "data/GlobalValueUtility.h"
#include "data/saves/pictures/PictureFiles.h"
#include "data/tables/lookups/StageUtility.h"
#include "engine/core/Files.h"
#include "engine/ui/input/Input.h"
#include "game/room/DecorationBGController.h"
#include "game/room/Room.h"
#include "play/mission/MissionTest.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;
using StagesTest = MissionTest;

bool Sparkles() { return OnPage("BottomBar/Invitation")->IsActive(); }

TEST_F(StagesTest, ThreeADayAreFreeAndEachOneMoreTakesAVideo) {
    ReachPage();
    EXPECT_THAT(Texts(), Contains(HasSubstr("No posts yet")));
    // The invitation is looked at before each of the three, and must be gone once the third is
    // posted.
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_TRUE(Sparkles());
        Play("tap StartStage\nuntil FinishStage");
        Post();
    }
    EXPECT_FALSE(Sparkles());
    EXPECT_EQ(Reachable("OpenPost"), 3);

    // The outcome of the video is set before the tap that leads to it. Declining, skipping and a
    // failed load all leave her on the page; the failed load alone adds a message of its own.
    Play("tap StartStage\nuntil Cancel\ntap Cancel\nwait 0.3\nad skip\ntap StartStage");
    Answer("MISSION_POP_TIMECHECK_FALSE");
    Play("wait 1\nad fail\ntap StartStage");
    Answer("MISSION_POP_TIMECHECK_FALSE");
    Answer("AD_LOADFAIL");
    EXPECT_THAT(Popups(), ElementsAre("MissionMainPop"));

    Play("wait 1\nad reward\ntap StartStage\nuntil Confirm\ntap Confirm\nuntil FinishStage");
    Post();
    EXPECT_EQ(Missions().TodayClearMissionCount, 4);
    EXPECT_THAT(EventsOf("mission_stage_nottime_reward_done"), testing::SizeIs(1));
    // Four posts must give four different values, so a set, which drops repeats, keeps its size of
    // 4.
    const std::vector<int> stages = Missions().GetExceptStageIndexList();
    EXPECT_EQ(std::set(stages.begin(), stages.end()).size(), 4) << "a stage came twice";

    // Still the same date, so the limit has to outlast the restart: Cancel shows that the video is
    // asked for again.
    Play("clock 2027-01-05T23:58:00\nrestart");
    ReachPage();
    EXPECT_EQ(Reachable("OpenPost"), 4);
    Play("tap StartStage\nuntil Cancel");

    // Three minutes later the date has changed, and that alone makes stages free again; no 24
    // hours need to pass.
    Play("clock 2027-01-06T00:01:00\nrestart");
    ReachPage();
    EXPECT_TRUE(Sparkles());
    Play("tap StartStage\nuntil FinishStage");
    Post();
    EXPECT_EQ(Missions().TodayClearMissionCount, 1);

    Play("clock 2027-02-06T09:00:00\nrestart");
    ReachPage();
    EXPECT_EQ(Missions().TodayClearMissionCount, 0) << "a month later to the day is another day";
    EXPECT_EQ(Missions().GetPostCount(), 5);
}

TEST_F(StagesTest, APostAfterMidnightIsTheFirstOfItsDay) {
    ReachPage();
    // With two already counted for the old day, a post after midnight must give 1, where simply
    // adding would give 3.
    Missions().TodayClearMissionCount = 2;
    EnterStage(FreeStage);
    Play("clock 2027-01-06T00:01:00");
    Post();
    EXPECT_EQ(Missions().TodayClearMissionCount, 1);
}

TEST_F(StagesTest, AnAbandonedStageIsOfferedAgainUntilTheDayEnds) {
    ReachPage();
    Play("tap StartStage\nuntil FinishStage");
    // Read while the stage is open. Its tag is what the screen shows, and by it the same stage is
    // recognised after the restart.
    const int stage = GlobalValueUtility::CurrentStageIndex();
    const std::string tag = StageUtility::GetStageData(stage)->Tag();

    Play("tap @OnClickCharacterBtn\nwait 0.2\ntap LeaveStage");
    EXPECT_THAT(Popups(), ElementsAre("MissionMainPop"));
    EXPECT_FALSE(GlobalValueUtility::IsMissionState());
    EXPECT_THAT(Room::Contents().characters, IsEmpty());

    Play("restart");
    ReachPage();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play("tap StartStage\nuntil FinishStage");
        EXPECT_THAT(Texts(), Contains(tag));
        Play("back\nback\nuntil StartStage 1");  // The list, and then the stage.
    }
    // One from the LeaveStage button before the restart, and one from the back key in each of the
    // two attempts.
    EXPECT_THAT(EventsOf("mission_btn_stage_back"), testing::SizeIs(3));

    Play("tap PageHome\nuntil @OnClickMissionBtn 1");
    EXPECT_THAT(Popups(), ElementsAre("ThumbnailUI"));

    // The stage was left unposted on the day before, so opening the page on a new day must drop it
    // and free the next draw.
    Play("clock 2027-01-06T08:00:00\nrestart");
    ReachPage();
    EXPECT_EQ(Missions().UnfinishedRandomStageIndex, 0);
}

TEST_F(StagesTest, EachTypeOfStageHasItsRules) {
    // The flags tell what she may use besides the things the stage brings: her own dolls, other
    // backgrounds and other items.
    const struct {
        int stage;
        bool ownDolls, otherBackgrounds, otherItems;
        std::string event;
    } cases[] = {
        {FixedBackgroundStage, true, false, true, "mission_btn_stage_in_bg"},
        {RecommendStage, false, false, false, "mission_btn_stage_in_recommaled"},
        {FreeStage, true, true, true, "mission_btn_stage_in_free"},
    };
    ReachPage();
    // Puts a doll into her room first; otherwise the room would be empty anyway, and finding no
    // characters on the stage would prove nothing.
    Play("back\nwait 0.2\ntap @OnClickCharacterBtn\nwait 0.2\ntap MyPage");

    for (const auto& [stage, ownDolls, otherBackgrounds, otherItems, event] : cases) {
        SCOPED_TRACE(event);
        EnterStage(stage);
        const auto preset = StageUtility::GetStagePresetData(stage);
        EXPECT_EQ(Events().back(), event);
        EXPECT_THAT(Room::Contents().characters, IsEmpty());
        EXPECT_EQ(Background().BGItemIndex(), preset->BGItemIndex);
        // Neither count can be negative, so a sum of 0 means that both buttons are out of reach.
        EXPECT_EQ(Reachable("SaveRoom") + Reachable("MyPage"), 0);

        EXPECT_EQ(Reachable("NewCharacter") > 0, ownDolls);
        // The first doll of the list is the one the stage brings. The drag then moves the list on,
        // to where her own would follow.
        Play("tap @OnClickCharacterBtn\nwait 0.2\ndrag 360 1250 360 980\nwait 0.5");
        EXPECT_EQ(Room::Contents().characters.at(0).PartsList, preset->StageCharacterList[0].PartsList);
        EXPECT_EQ(Reachable("Character1") > 0, ownDolls);

        Play("tap BGTab");
        EXPECT_EQ(Reachable("ImportBackground") > 0, otherBackgrounds);
        // One item is in order even where the background is fixed, so it takes a second to show
        // that there is a choice.
        EXPECT_EQ(Reachable("@OnClickItem") > 1, otherBackgrounds);

        Play("tap Decoration_2DTab");
        // The stage's own items are listed either way; more than their number means that others
        // are offered too.
        EXPECT_EQ(Reachable("@OnClickItem") > preset->StageDecorationUIList.size(), otherItems);
        Play("tap @OnClickItem");
        EXPECT_EQ(Room::Contents().uiItems.at(0).ItemIndex, preset->StageDecorationUIList[0]);
        Play("tap LeaveStage");
    }
}

TEST_F(StagesTest, BackInHerRoomNewThingsStartTheirRowAgain) {
    ReachPage();
    EnterStage(FreeStage);
    Place("Decoration_3D", Kitten);
    Pick(Car);
    const Vec3 start = Thing(0).Position();
    // Things are set down next to each other. Unless the second stands apart from the first, the
    // comparison at the end would hold even for a row that never started again.
    ASSERT_NE(Thing(1).Position(), start);

    Play("tap LeaveStage\nuntil PageHome\ntap PageHome\nuntil Character1");
    Place("Decoration_3D", Kitten);
    EXPECT_EQ(Thing(0).Position(), start);
}

TEST_F(StagesTest, TheBarMakesWayForTheEditorsOfDollsAndPhotos) {
    ReachPage();
    EnterStage(FreeStage);
    Play("tap NewCharacter\nuntil SaveCharacter 1");
    EXPECT_THAT(Texts(), Not(Contains("Next")));
    Play("back\nuntil Cancel\ntap Cancel\nuntil FinishStage 1\ntap OpenList\ntap BGTab");

    // A plain green photo, so that one pixel of the posted picture is enough to show that it
    // became the background.
    OfferPhoto(Bitmap(Int2(64), {0, 200, 0, 255}));
    Play("tap ImportBackground\nuntil @OnClickSaveCustomBGBtn 2");
    EXPECT_THAT(Texts(), Not(Contains("Next")));
    Play("tap @OnClickSaveCustomBGBtn\nuntil FinishStage 3");
    Post();
    EXPECT_EQ(ReadPicture(PictureFiles::GetMissionThumbnailPath(0)).At(512, 720), (Pixel{0, 200, 0, 255}));
}

TEST_F(StagesTest, WithNoStageLeftToDrawSheStillPlays) {
    // A table with a single stage, written before the game starts and reads it, so that one post
    // uses up all there is to draw.
    folder.Write("CSVData/StageList.csv",
                 "Index,ObjectFileFolder,ObjectFileName,StageType,StageTagKey\nint,string,string,Enum,string\n"
                 "1,,picnic,BG,STAGE_TAG_1\n");
    options.extraResources.push_back(folder.Path());
    Play("online no");  // Or the downloaded table would hide this one.
    ReachPage();
    EnterStage(0);
    Post();

    // The draw now comes back empty: the stage has no tag and background 0, and its post is
    // recorded as -1 beside the 1 of the first.
    EnterStage(0);
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("#"))));
    EXPECT_EQ(Background().BGItemIndex(), 0);
    Post();
    EXPECT_THAT(Missions().GetExceptStageIndexList(), ElementsAre(-1, 1));
}

TEST_F(StagesTest, TheBackKeyInTheFrameOfTheAnswerDoesNotCloseTheStageUnderItsResult) {
    ReachPage();
    EnterStage(FreeStage);
    // The list is closed first, since the back key would otherwise close that and leave the stage
    // alone, whatever the outcome.
    Play("tap CloseList\ntap FinishStage\nuntil Confirm");
    // Pressed directly and not by a script, so that no frame passes and the key is still waiting
    // when Confirm is tapped.
    Input::Instance().PressBack();
    Play("tap Confirm\nuntil Modify");
    EXPECT_THAT(Popups(), Contains("MissionDecorationUI"));
}

TEST_F(StagesTest, SheCanGoBackToHerRoomOrShareBeforeShePosts) {
    // The parentheses matter: they make ten posts of one like each, where braces would make two
    // posts, of 10 and of 1.
    ReachPage(std::vector<std::int64_t>(10, 1));
    EnterStage(FreeStage);
    Play("tap @OnClickCharacterBtn\nwait 0.2");
    Finish();
    // Back from the result leads to the stage as she left it, with its doll, and she can finish it
    // a second time.
    Play("back");
    EXPECT_EQ(Room::Contents().characters.size(), 1);

    Play("tap @OnClickCharacterBtn 1\nwait 0.2");
    Finish();
    Play("tap ShareResult\nuntil ShareOpen 2\ntap ShareOpen\nback\nuntil PostResult 2");
    EXPECT_THAT(Opened(), ElementsAre(testing::StartsWith("file://" + (options.picturesFolder / "Velvane/").string())))
        << "the album's copy, which lasts";
    // Sharing is not posting: the count stays at ten until PostResult is tapped.
    EXPECT_EQ(Missions().GetPostCount(), 10);

    Play("tap PostResult");
    EXPECT_THAT(Popups(), ElementsAre("MissionDetailUI", "MissionMainPop"));
    EXPECT_THAT(Texts(), AllOf(Contains("Likes: 180"), Contains("#Sleepover")));
    EXPECT_THAT(Room::Contents().characters, IsEmpty());
    EXPECT_THAT(
        EventsOf("mission_pop_clear"),
        ElementsAre("mission_pop_clear_back_free", "mission_pop_clear_share_free", "mission_pop_clear_save_free"));
}

TEST_F(StagesTest, HerUnsavedRoomWaitsForHerWhileSheIsOnAStage) {
    ReachRoom();
    Play("tap @OnClickCharacterBtn\nwait 0.2");
    Place("Decoration_3D", Kitten);
    Place("SpeechBubble", Bubble);
    Place("BG", Beach);

    // The second pass starts from the room that the first gave back, so whatever leaving loses
    // would be missing there too.
    for (const bool post : {false, true}) {
        SCOPED_TRACE(post ? "after a post" : "after leaving");
        Play("tap @OnClickMissionBtn\nuntil StartStage");
        EnterStage(FreeStage);
        EXPECT_THAT(Room::Contents().characters, IsEmpty());
        if (post) {
            // A doll is placed on the stage as well. If it came home with her, the room would hold
            // two characters below.
            Play("tap @OnClickCharacterBtn\nwait 0.2");
            Post();
        } else {
            Play("tap LeaveStage\nuntil PageHome");
        }
        Play("tap PageHome\nuntil @OnClickMissionBtn");
        const RoomContents room = Room::Contents();
        EXPECT_EQ(room.characters.size(), 1U);
        ASSERT_EQ(room.objects.size(), 1U);
        EXPECT_EQ(room.objects[0].ItemIndex, Kitten);
        ASSERT_EQ(room.uiItems.size(), 1U);
        EXPECT_EQ(room.uiItems[0].ItemIndex, Bubble);
        EXPECT_EQ(Background().BGItemIndex(), Beach);
    }
}

TEST_F(StagesTest, APostThatCannotBeWrittenCountsNothingAndKeepsHerRoom) {
    ReachPage();
    User().IsViewReviewPop = false;
    EnterStage(FreeStage);
    Play("tap @OnClickCharacterBtn\nwait 0.2");
    Finish();

    const fs::path picture = PictureFiles::GetMissionThumbnailPath(0);
    // A post needs both its picture and its entry in the list. Whichever write fails, the counts,
    // the unfinished stage and the room must stay as they were, and no picture may be left without
    // a post.
    for (const std::string file : {"Mission_0", "MissionInfo"}) {
        SCOPED_TRACE(file);
        const Files::WriteFault fault(Breaking(file));
        Play("tap PostResult");
        Answer("SAVE_FAILED");
        if (file == "Mission_0") {
            Play("tap ShareResult");
            Answer("SAVE_FAILED");
            // Gives a share window time to appear, so that its absence means something.
            Play("wait 1");
            EXPECT_EQ(Reachable("ShareOpen"), 0);
        }
        EXPECT_EQ(Missions().GetPostCount(), 0);
        EXPECT_EQ(Missions().TodayClearMissionCount, 0);
        EXPECT_EQ(Missions().UnfinishedRandomStageIndex, FreeStage);
        EXPECT_EQ(User().ReviewCheckValueInfo.MissionCompleteCount, 0);
        EXPECT_EQ(Room::Contents().characters.size(), 1);
        EXPECT_FALSE(fs::is_regular_file(picture));
        log.TakeError(file);
    }
    EXPECT_THAT(EventsOf("mission_pop_clear"), IsEmpty());

    // The restart follows the tap at once, so the post and its counts must already be written by
    // then.
    Play("tap PostResult\nrestart");
    EXPECT_EQ(Missions().GetPostCount(), 1);
    EXPECT_EQ(User().ReviewCheckValueInfo.MissionCompleteCount, 1);
    EXPECT_TRUE(Missions().GetCompleteMissionInfo(0)->Thumbnail.Get());
}

/// The mean difference of a channel, of 255.
double Difference(const Bitmap& first, const Bitmap& second) {
    // The viewfinder's corners are only on the screen, and lie in the rim that is left out.
    const auto reduced = [](const Bitmap& picture) { return picture.Resized(Int2(180)).Cropped(Int2(6), Int2(168)); };
    // Both end up 168 pixels wide, so the posted 1024 can be compared with a square of 720, 1080
    // or 1152. The rim cut off is 6 of 180, a thirtieth of each side.
    const Bitmap a = reduced(first), b = reduced(second);
    double sum = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
    }
    return sum / static_cast<double>(3 * a.Pixels().size());
}

// A screen size, and the square on it that the posted picture has to match, given by its upper
// left corner and its side in pixels of that screen.
struct Framing {
    Int2 screen;
    Int2 corner;
    int side;
};

class FramedSquareTest : public MissionTest, public testing::WithParamInterface<Framing> {};

TEST_P(FramedSquareTest, IsThePostedPicture) {
    const auto [screen, corner, side] = GetParam();
    options.screenSize = screen;
    ReachPage();
    EnterStage(FixedBackgroundStage);
    DecorationInfoData room;
    // Restore replaces the whole room, so the stage's background is carried over; without this
    // line the bubble would stand before another one.
    room.BGItemIndex = Background().BGItemIndex();
    room.AddSpeechBubble(4030, "", {-200, 380, 0}, Vec3(1), Quat(1, 0, 0, 0));
    Room::Restore(room);
    Play("wait 0.5");
    // Taken before Post, whose result and page would cover the stage.
    const Bitmap seen = Shot();

    Post();
    const Bitmap posted = ReadPicture(PictureFiles::GetMissionThumbnailPath(0));
    ASSERT_EQ(posted.Size(), Int2(1024));
    const double exact = Difference(posted, seen.Cropped(corner, Int2(side)));
    EXPECT_LT(exact, 1);
    // A low difference alone could also come from a slightly misplaced square, so the exact one
    // must beat its neighbours 3 pixels away on all four sides.
    for (const Int2& shift : {Int2(3, 0), Int2(-3, 0), Int2(0, 3), Int2(0, -3)})
        EXPECT_LT(exact, Difference(posted, seen.Cropped(corner + shift, Int2(side))));

    // Rows count from the upper edge of the square: -3 lies just outside it and 3 just inside, and
    // the inner one must be brighter by more than 40 of 255.
    const auto brightness = [&](int y) { return seen.At(screen.x / 2, corner.y + y).g; };
    EXPECT_LT(brightness(-3) + 40, brightness(3)) << "what lies outside is dimmed";
}

// The square is centred across the screen: (1536 - 1152) / 2 = 192, and 0 where it takes the whole
// width.
INSTANTIATE_TEST_SUITE_P(Screens, FramedSquareTest,
                         testing::Values(Framing{{720, 1280}, {0, 130}, 720}, Framing{{1080, 2400}, {0, 435}, 1080},
                                         Framing{{1536, 2048}, {192, 208}, 1152}),
                         [](const auto& info) { return std::to_string(info.param.screen.x); });

}  // namespace
}  // namespace Vorn
