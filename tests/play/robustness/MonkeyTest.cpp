/*
 * Lets the monkey command play at random and checks both sides of it: it gets a new player through
 * the game, and it reports a dead end, an impossible state or a missing data folder.
 */
#include "engine/ui/input/Input.h"
#include "game/room/DecorationUIGroup.h"
#include "play/harness/PlayTest.h"
#include "play/harness/Process.h"

namespace Vorn {
namespace {

class MonkeyTest : public PlayTest {
protected:
    MonkeyTest() { options.screenSize = {360, 640}; }
};

TEST_F(MonkeyTest, ANewPlayerFindsNoFault) {
    Play("monkey 1500");
    EXPECT_THAT(Events(), testing::IsSupersetOf({"tutorial_end", "main_btn_mission", "main_btn_save_plus"}));
}

TEST_F(MonkeyTest, ItTellsOfADeadEndAndOfAnImpossibleState) {
    ReachMain();
    {
        // The block ends with these braces, so the next check meets the wrongly hidden room and
        // not blocked input.
        const InputBlock forEver;
        EXPECT_THAT(ErrorOf("monkey 200"), HasSubstr("nothing can be reached"));
    }
    DecorationUIGroup::Instance()->SetEnable(false);
    EXPECT_THAT(ErrorOf("monkey 1"), HasSubstr("the room is wrongly shown or hidden"));
}

TEST_F(MonkeyTest, ItKeepsOutOfThePlayersOwnFolder) {
    // The variable points into the test's folder, so a run that went on regardless would still
    // keep away from the real one.
    Process game(fmt::format("XDG_DATA_HOME='{}' velvane-drive", folder.Path().string()), "monkey 1");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), HasSubstr("--data-dir"));
}

}  // namespace
}  // namespace Vorn
