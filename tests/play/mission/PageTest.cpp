/*
 * Plays the player's page from outside, by tapping, dragging and restarting, and judges it by the
 * texts, popups, pixels and events that come of it. ReachPage first adds posts with chosen likes,
 * which lets a test tell one post from another by its count alone. The posts are listed newest
 * first, while Missions() numbers them from the oldest, so the two orders run against each other.
 * What has to last is checked again after a restart.
 */
#include <limits>
#include <numeric>
#include <set>

#include "data/saves/pictures/PictureFiles.h"
#include "game/mission/posts/MissionScrollController.h"
#include "game/mission/posts/PostLikes.h"
#include "play/mission/MissionTest.h"

namespace Vorn {
namespace {

using PageTest = MissionTest;

constexpr auto MostLikes = std::numeric_limits<std::int64_t>::max();

TEST_F(PageTest, APostEarnsLikesByItsNumberAndItsCast) {
    Game();
    const struct {
        int mission, posts;
        PostLikes::Cast cast;
        std::int64_t likes;
    } cases[] = {
        {0, 0, {5, 5}, 1},   {10, 10, {2, 3}, 360}, {10, 9, {2, 3}, 467},
        {10, 10, {0, 0}, 1}, {7, 7, {1, 0}, 15},    {2'000'000'000, 1, {50, 50}, MostLikes},
    };
    // The last row holds a result too large for 64 bits to the largest value, where a plain
    // product would wrap round.
    for (const auto& [mission, posts, cast, likes] : cases)
        EXPECT_EQ(PostLikes::Earned(mission, posts, cast), likes) << mission << " " << posts;

    std::set<std::int64_t> drawn;
    // The same arguments give different results here, so the draws are gathered in a set, which
    // sorts them and drops repeats before the four values are compared.
    for (int draw = 0; draw < 100; ++draw) drawn.insert(PostLikes::Earned(3, 3, {10, 0}));
    EXPECT_THAT(drawn, ElementsAre(12, 16, 20, 24));
}

TEST_F(PageTest, HerOwnLikeShowsInBothListsAndIsKept) {
    ReachPage({MostLikes, 999});
    // Item 0 is the newer post, going from 999 to 1,000 and so to 1k. Item 1 is post 0, already at
    // the largest count, which one like more must not overflow.
    Play("tap LikePost 0\ntap LikePost 1");
    EXPECT_THAT(Texts(), AllOf(Contains("1k"), Contains("999b").Times(3))) << "the post, followers and following";

    Play("tap OpenPost");
    EXPECT_THAT(Texts(), Contains("Likes: 1,000"));
    Play("tap LikeDetail");
    EXPECT_THAT(Texts(), Contains("Likes: 999"));
    Play("back");
    EXPECT_THAT(Texts(), AllOf(Contains("999"), Not(Contains("1k"))));

    Play("restart");
    ReachPage();
    EXPECT_TRUE(Missions().IsLike(0));
    EXPECT_FALSE(Missions().IsLike(1));

    const Files::WriteFault fault(Breaking("MissionInfo"));
    Play("tap LikePost");
    log.TakeError("MissionInfo");
    Answer("SAVE_FAILED");
    EXPECT_FALSE(Missions().IsLike(1));
}

TEST_F(PageTest, AThousandPostsScrollInAFewRowsAndOpenWhereSheTaps) {
    std::vector<std::int64_t> likes(1000);
    std::iota(likes.begin(), likes.end(), 0);
    ReachPage(likes);
    EXPECT_THAT(Texts(), Contains("1,000"));

    // Each post has as many likes as its index, so the count names the post: item 3 from the
    // newest is 999 - 3 = 996.
    Play("tap OpenPost 3\nwait 0.5");
    EXPECT_THAT(Texts(), AllOf(Contains("Likes: 996"), Not(Contains("Likes: 997"))));
    Play("drag 360 1100 360 200");
    EXPECT_THAT(Texts(), AllOf(Contains("Likes: 995"), Not(Contains("Likes: 996"))));

    Play("tap CloseDetail");
    for (int drag = 0; drag < 4; ++drag) Play("drag 360 1080 360 460");
    EXPECT_THAT(Texts(), AllOf(Contains("966"), Not(Contains("999"))));
    const SceneObject* grid = OnPage("Posts");
    EXPECT_LE(grid->GetComponent<MissionScrollController>()->Cells().size(), 5);
}

TEST_F(PageTest, OnAWideScreenHerPictureLinesUpWithHerPosts) {
    options.screenSize = {1536, 2048};
    ReachPage({5, 5, 5});
    const auto x = [](std::string_view name) { return ScreenView::Find(name).at(0).at.x; };
    EXPECT_LT(x("EditPicture"), x("OpenPost")) << "her picture stands above her first post";
}

TEST_F(PageTest, AVisitLeavesHerRoomAsItWas) {
    ReachMain();
    Play("tap Character1\nuntil Doll 1\ntap MyPage\nuntil PageHome 1\ntap PageHome\nuntil Doll 1");
}

TEST_F(PageTest, SharesItselfWithItsButtons) {
    ReachPage({5});
    Play("tap SharePage\nuntil ShareOpen 3\nback\nuntil OpenPost");
    const Bitmap shared = PictureFiles::GetTempImageTexture2D().value();
    // The shared picture is twice the screen in each direction, so (360, 1195) is found again at
    // (720, 2390).
    EXPECT_EQ(shared.At(720, 2390), Shot().At(360, 1195)) << "the plus";

    Play("tap OpenPost\ntap SharePage\nuntil ShareOpen 3");
    EXPECT_THAT(EventsOf("mission_share"), ElementsAre("mission_share_missionmain", "mission_share_missiondetail"));
}

TEST_F(PageTest, ACelebrityIsToldOnceSheHasAName) {
    const auto crowned = [] { return OnPage("Profile/Column/EditPicture/Crown")->IsActive(); };
    const std::string reopen = "back\nuntil @OnClickMissionBtn\ntap @OnClickMissionBtn\nwait 0.5";
    ReachPage({200'002});
    Play("tap EditProfile\nwait 0.3\ntap NameField\ntype !\ntap SaveProfile\nwait 0.3");
    EXPECT_FALSE(crowned());

    // Saving the new name does not crown her by itself; the page does so when it is next opened,
    // and tells her then.
    Play(reopen);
    Answer("MISSION_POP_MESSAGE_SELEB");
    EXPECT_TRUE(crowned());

    Play("restart");
    ReachPage();
    Play("wait 0.5");
    EXPECT_THAT(Popups(), ElementsAre("MissionMainPop"));
    EXPECT_TRUE(crowned());
    EXPECT_THAT(EventsOf("mission_seleb"), testing::SizeIs(1));
}

}  // namespace
}  // namespace Vorn
