/*
 * Plays scripts against the running game and checks both the game's response and the script
 * commands themselves. A script holds one command per line; Play runs it, and ErrorOf gives the
 * message of one that fails. Options are set before the game starts, so a test that changes them
 * later must quit and start again.
 */
#include <algorithm>
#include <chrono>

#include <httplib.h>

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/World.h"
#include "engine/ui/input/Input.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/StoredSettings.h"
#include "play/harness/BareScene.h"
#include "play/harness/PlayTest.h"

namespace Vorn {
namespace {

class DriverTest : public PlayTest {
protected:
    // Tests that need another first scene replace this before they start the game.
    DriverTest() { options.firstScene = "Sampler"; }
};

TEST_F(DriverTest, GesturesWorkTheControls) {
    constexpr Pixel Lit{0x00, 0xC0, 0x60, 0xFF};
    // The same switch is reached in three ways: by its label, by the name of its handler with an
    // index, and by a point on the screen. The pixel goes lit, unlit and lit again.
    Play("tap Light up");
    EXPECT_EQ(Shot().At(60, 60), Lit);
    Play("tap @SetActive 1");
    EXPECT_NE(Shot().At(60, 60), Lit);
    Play("tap 260 60");
    EXPECT_EQ(Shot().At(60, 60), Lit);

    EXPECT_EQ(Reachable("Row"), 5U) << "the mask hides the others";
    Play("drag 540 600 540 200\n wait 1");
    EXPECT_THAT(Texts(), AllOf(Contains("Row 8"), Not(Contains("Row 1"))));
    Play("tap " + At("Row"));
    EXPECT_THAT(Texts(), Contains("Tapped").Times(1));

    Play(R"(tap Field
            # The field holds twelve characters.
            type 안녕, little doll
            back)");
    // The limit counts characters and not bytes: two Hangul syllables, the comma and a space make
    // four, and "little d" the other eight.
    EXPECT_THAT(Texts(), Contains("안녕, little d"));
    EXPECT_EQ(ErrorOf("type more"), "no text is being edited");
}

TEST_F(DriverTest, TheBackKeyOpensAndClosesAPopupInTheDevicesLanguage) {
    options.locale = "ko_KR.UTF-8";
    options.firstScene = "Main";
    options.extraResources.push_back(folder.Path());
    // The folder joins the resources, so the game starts in this small Main and not in a full one.
    folder.Write("Scenes/Main.yaml", "- template: Persistent");
    Game();
    SceneObject::Create("Scene").AddComponent<BareScene>();
    Play("wait 0.5\n back\n wait 0.5");
    EXPECT_THAT(Popups(), ElementsAre(HasSubstr("MessageBox")));
    EXPECT_THAT(Texts(), Contains(LanguageUtility::GetDescription("OPTION_MSG_LOG_OUT", LanguageType::Korean)));
    Play("back\n wait 0.5");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(DriverTest, APinchChangesTheGapByItsFactorAndClicksNothing) {
    Game();
    const Tracked owner;
    std::vector<float> gaps;
    World::Instance().Updated.Connect(&owner, [&gaps] {
        const auto& touches = Input::Instance().Touches();
        // Frames with fewer than two fingers are skipped, so the first and last gaps are those at
        // the start and end of the pinch.
        if (touches.size() == 2) gaps.push_back(distance(touches[0].position, touches[1].position));
    });
    // A factor of 1.02 hardly moves the fingers, which makes their release over the row easy to
    // mistake for a tap.
    Play("pinch " + At("Row") + " 1.02");
    ASSERT_FALSE(gaps.empty());
    EXPECT_NEAR(gaps.back() / gaps.front(), 1.02F, 1e-3F);
    EXPECT_EQ(Input::Instance().TouchCount(), 0);
    EXPECT_THAT(Texts(), Not(Contains("Tapped")));
}

TEST_F(DriverTest, AWrongCommandFailsAndDoesNothing) {
    Game();
    const auto frame = Time::Frame();
    for (const char* command : {"dance",      "wait",         "wait -1",     "wait nan",
                                "wait 1 2",   "frames 1.5",   "tap",         "tap Nobody",
                                "tap Row 5",  "tap Row -1",   "tap 10 5000", "until Lamp 0",
                                "drag 1 2 3", "pinch 1 1 0",  "back back",   "shot /proc/shot.png",
                                "clock soon", "online maybe", "ad",          "pick",
                                "monkey many"}) {
        EXPECT_NE(ErrorOf(command), "") << command;
    }
    // The frame count has not moved, so the commands were refused before any game time passed.
    EXPECT_EQ(Time::Frame(), frame);

    // A well-formed `until` is different: it waits its full 30 s and then lists what could have
    // been reached.
    EXPECT_THAT(ErrorOf("until Lamp"), HasSubstr("within 30 s; in reach in Sampler: Light up"));
    EXPECT_NEAR(Time::RealNow(), 30, 0.1);
}

TEST_F(DriverTest, TheDeviceAndItsFoldersOutlastAQuitAndARestart) {
    // The clock starts two seconds before midnight. One second passes here and one after the quit,
    // so 1 March shows that the device's time runs on without the game.
    Play("clock 2027-02-28T23:59:58\n online no\n permission never\n tap Row\n wait 1");
    StoredSettings::Instance().SetInt("Kept", 7);
    World::Instance().Quit();
    Play("wait 1");
    EXPECT_EQ(ErrorOf("tap Row"), "the game has quit");

    Play("restart");
    EXPECT_THAT(Texts(), Not(Contains("Tapped")));
    EXPECT_EQ(StoredSettings::Instance().GetInt("Kept"), 7);
    Device& device = Device::Instance();
    EXPECT_EQ(device.Now().ToString(), "2027-03-01 00:00:00");
    EXPECT_EQ(device.Reachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(StoragePermission::Instance().IsGranted());

    World::Instance().Quit();
    // Unlike `tap`, this command brings a game that has quit back to its first scene.
    Play("monkey 1");
    EXPECT_EQ(Scene(), "Sampler");
}

TEST_F(DriverTest, KeepsPaceWithRealTimeWhileARequestIsInFlight) {
    Game();
    httplib::Server neverAnswers;
    // The port is bound but the server is never run, so the request stays open for the whole wait.
    const HttpRequest request(fmt::format("http://127.0.0.1:{}/", neverAnswers.bind_to_any_port("127.0.0.1")));
    const auto start = std::chrono::steady_clock::now();
    Play("wait 0.5");
    // Ten milliseconds of slack are allowed on the half second.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(490));
}

TEST_F(DriverTest, FlagsGoBeforeTheUsersConfiguration) {
    // The game is started afresh for each reading, because the options take effect at start.
    const auto contentUrl = [this] {
        Quit();
        Game();
        return Config::Instance().Text("content.url");
    };
    EXPECT_THAT(contentUrl(), testing::MatchesRegex("file:///.*/share/velvane/content"));
    options.userConfig = folder.Write("config.yaml", "content: {url: 'https://user.example/'}");
    // The slash at the end of the configured address is dropped. The file stays in place for the
    // next check, where the flag overrides it.
    EXPECT_EQ(contentUrl(), "https://user.example");
    options.contentUrl = "http://127.0.0.1:1";
    EXPECT_EQ(contentUrl(), "http://127.0.0.1:1");
}

TEST_F(DriverTest, TheSameSeedAndScriptGiveTheSamePicture) {
    const auto run = [this](int seed) {
        Quit();
        options.seed = seed;
        Play("monkey 40");
        // The next random value is compared too, since it reveals a run that drew a different
        // number of times even if the picture came out the same.
        return std::pair(Shot(), Random::Value());
    };
    const auto first = run(7);
    EXPECT_TRUE(run(7) == first);
    const auto other = run(8);
    EXPECT_FALSE(other.first == first.first);
    EXPECT_NE(other.second, first.second);
}

TEST_F(DriverTest, TheDollIsDrawnAndMoves) {
    const auto doll = [this] { return Shot().Cropped({20, 120}, {340, 530}); };
    const Bitmap before = doll();
    // The corner pixel of the crop stands for the background, and more than 20,000 pixels must
    // differ from it.
    EXPECT_GT(std::ranges::count_if(before.Pixels(), [&](Pixel pixel) { return pixel != before.At(0, 0); }), 20'000);
    // No input is given here, so the change in the picture comes from the doll's own motion.
    Play("wait 0.3");
    EXPECT_FALSE(doll() == before);
}

}  // namespace
}  // namespace Vorn
