/*
 * Runs the game's start against a local content server and checks which files are requested, which
 * tables end up in use and how failures are survived. The fixture publishes a pack of preferences
 * and bundles, and tests change it before a start or break single files. TakeRequests empties the
 * server's list, so each check covers the requests since the last one. TextInUse shows whether the
 * built-in, the cached or the newly published language table won.
 */
#include <chrono>

#include "app/Installation.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "framework/resources/ResourceLoad.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/ConstantUtility.h"
#include "play/harness/PlayTest.h"
#include "services/network/NetworkUtility.h"
#include "startup/LoginManager.h"
#include "support/content/ContentServer.h"

namespace Vorn {
namespace {

using Fault = ContentServer::Fault;

// The order matters, because Paths names these files by position. In a sound start the first three
// are asked for every time, and the last three, the bundles, only when the cache lacks them or
// they have changed.
const std::vector<std::string> ServerFiles{"PreferenceData.csv",  "Linux",
                                           "bundlefileInfo.data", "csvdata",
                                           "scriptableobject",    "textures/apprecommendthumbnail"};

/// The game's own content, from a real server.
class ContentServerTest : public PlayTest {
protected:
    // The server and the pack are members, so they are ready before this body runs. The address
    // has to be set before the game starts.
    ContentServerTest() {
        options.contentUrl = server.Address();
        SetPreferences("MIN_VERSION,1.0.0");
    }

    // The table has a row of names and a row of types above its values. The rows given replace all
    // earlier ones, so setting TEST_VERSION also drops MIN_VERSION.
    void SetPreferences(const std::string& rows) {
        pack.preferences = "Key,Value\nstring,string\n" + rows + "\n";
        server.Publish(pack);
    }

    /// Puts a language table on the server in which the English text of one key is new.
    void PublishText(const std::string& text) {
        std::string& table = pack.bundles[0].assets.at("CSVData/Language.csv");
        // Starts from the built-in table each time. After an earlier call the old text would no
        // longer be found, and replace would throw. The commas make sure that a whole field is
        // matched.
        table = ContentPack::GameBundles(Resources())[0].assets.at("CSVData/Language.csv");
        const std::string old = ",Remind me about gifts,";
        table.replace(table.find(old), old.size(), "," + text + ",");
        server.Publish(pack);
    }
    static std::string TextInUse() { return LanguageUtility::GetDescription("PUSH_AGREE_CHECK"); }

    void StartAgain() {
        // Drops what earlier starts asked for, so the next check sees this start alone.
        server.TakeRequests();
        Play("restart");
        ReachTitle();
    }

    static Names Paths(const std::string& path, std::initializer_list<int> files) {
        Names paths;
        // For example, "live" and 0 give "/velvanique-live/Linux/PreferenceData.csv".
        for (const int file : files) paths.push_back("/velvanique-" + path + "/Linux/" + ServerFiles[file]);
        return paths;
    }
    static std::filesystem::path Resources() { return Installation::ShareFolder() / "resources"; }

    ContentServer server;
    ContentPack pack{.bundles = ContentPack::GameBundles(Resources())};
};

TEST_F(ContentServerTest, TheCacheFollowsTheServerFromStartToStart) {
    ReachTitle();
    EXPECT_EQ(server.TakeRequests(), Paths("live", {0, 1, 2, 3, 4, 5}));
    StartAgain();
    // Nothing has changed, so no bundle is fetched again, and the download event still stands at
    // one after two starts.
    EXPECT_EQ(server.TakeRequests(), Paths("live", {0, 1, 2}));
    EXPECT_THAT(Events(), Contains("title_bundle_download_start").Times(1));

    const auto icons = options.dataFolder / "Bundle/textures/apprecommendthumbnail";
    ASSERT_TRUE(exists(icons));
    // Removes the thumbnails, the last bundle, from the server. The next start has to delete the
    // cached copy and fetch only the changed tables.
    pack.bundles.pop_back();
    PublishText("Fresh");
    StartAgain();
    EXPECT_EQ(server.TakeRequests(), Paths("live", {0, 1, 2, 3}));
    EXPECT_EQ(TextInUse(), "Fresh");
    EXPECT_FALSE(exists(icons));

    // Without a connection nothing is requested, and the text from the cache stays in use.
    Play("online no");
    StartAgain();
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    EXPECT_EQ(TextInUse(), "Fresh");
}

TEST_F(ContentServerTest, ADamagedTableBundleIsFetchedAgainAtTheNextStart) {
    PublishText("Fresh");
    ReachTitle();
    // The file begins like a zip archive but is not a whole one.
    folder.Write("data/Bundle/csvdata", "PK\3\4 damaged");
    StartAgain();
    EXPECT_TRUE(log.TakeWarning("Not a bundle"));
    EXPECT_EQ(TextInUse(), "Remind me about gifts") << "the built-in tables stand in";
    // The damaged file is removed during this start but not replaced yet. Its absence is what
    // makes the next start fetch it.
    EXPECT_FALSE(exists(options.dataFolder / "Bundle/csvdata"));

    StartAgain();
    EXPECT_EQ(server.TakeRequests(), Paths("live", {0, 1, 2, 3}));
    EXPECT_EQ(TextInUse(), "Fresh");
}

TEST_F(ContentServerTest, ALoginThatBeganOfflineStaysOffline) {
    // The connection returns before the player agrees, but the login has already begun without one
    // and must not switch halfway.
    Play("online no\nuntil Agree\nonline yes");
    ReachTitle();
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(ContentServerTest, ATestVersionGoesToTheTestServers) {
    SetPreferences("TEST_VERSION," + Installation::Version());
    ReachTitle();
    Names expected = Paths("ios", {0, 1, 2, 3, 4, 5});
    // The preferences still come from the live folder, because only they tell the game that its
    // version is a test version.
    expected[0] = Paths("live", {0})[0];
    EXPECT_EQ(server.TakeRequests(), expected);
    EXPECT_EQ(NetworkUtility::GetServerURL(ServerType::GameServer), "http://game-test.example.com");
}

TEST_F(ContentServerTest, AnOutdatedGameCanOnlyUpdateOrQuit) {
    SetPreferences("MIN_VERSION,99.0.0");
    // The ten seconds show that the login does not go on behind the message. Only the preferences
    // have been requested.
    Play("until Agree\ntap Agree\nuntil @ClickConfirmBtn\nwait 10");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Update to keep playing")));
    EXPECT_FALSE(LoginManager::Instance().IsLoginProcessSuccess());
    EXPECT_EQ(server.TakeRequests(), Paths("live", {0}));
    // Read while the game is still running, since both ways out of the message end it.
    const std::string store = ConstantUtility::Market_URL();
    // Back quits without opening the store, while the confirm button further down opens it and
    // then quits.
    Play("back\nwait 1");
    EXPECT_FALSE(Game().IsRunning());
    EXPECT_THAT(Opened(), IsEmpty());

    Play("restart\nuntil @ClickConfirmBtn\nwait 0.3\ntap @ClickConfirmBtn\nwait 1");
    EXPECT_FALSE(Game().IsRunning());
    EXPECT_THAT(Opened(), ElementsAre(store));
}

TEST_F(ContentServerTest, TheGuidePagesCanBeLeafedThroughWhileTheServerIsSilent) {
    // With the first file stalled the login cannot finish, which leaves time to turn the pages.
    server.Break("PreferenceData.csv", Fault::Stall);
    Play("until Agree\ntap Agree\nuntil GuideRight");
    EXPECT_EQ(Reachable("GuideLeft"), 0);
    // Three taps lead to the last of four pages, where the right button is gone, just as the left
    // one was on the first page.
    Play("tap GuideRight\nwait 0.3\ntap GuideRight\nwait 0.3\ntap GuideRight\nwait 0.3");
    EXPECT_EQ(Reachable("GuideRight"), 0);
    EXPECT_THAT(Texts(), Contains(HasSubstr("Take a picture")));
    Play("tap GuideLeft\nwait 0.3");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Play missions")));

    // Step 3 of 6 at 0.9 makes (2 + 0.9) / 6, or 48%. The second report alone would make 33%, but
    // the progress shown must not go back.
    LoginManager::Instance().OnProgress(3, 6, 0.9F, "");
    LoginManager::Instance().OnProgress(3, 6, 0, "");
    EXPECT_THAT(Texts(), Contains("Loading… 48%"));

    Play("until Start 5");
    EXPECT_TRUE(log.TakeWarning("Time Out"));
    EXPECT_EQ(Reachable("GuideLeft"), 0);
}

TEST_F(ContentServerTest, AGameServerRequestBlocksInputUntilItEnds) {
    ReachTitle();
    Names errors;
    const auto post = [&](const std::string& url) {
        const auto note = [&](const std::string& error) { errors.push_back(error); };
        CommonUtility::StartCoroutine(NetworkUtility::PostResponse(0, 0, url, true, note, {}));
        // The title's button must be out of reach as soon as the request begins, not a frame
        // later.
        EXPECT_EQ(Reachable("Start"), 0);
    };
    const std::string url = server.Address() + "/game/Linux/Linux";
    server.Break("Linux", Fault::ServerError);
    post(url);
    Play("until Start 5");
    EXPECT_EQ(server.LastAccept(), "application/vnd.7lanterns-bc+msgpack");

    server.Break("Linux", Fault::Stall);
    post(url);
    // Game time stands still here, so the request can time out only if its limit does not depend
    // on the time scale.
    Time::SetScale(0);
    Time::Advance(NetworkUtility::_packetTimeOutValue);
    Play("frames 2");
    EXPECT_THAT(errors, ElementsAre(url + " HTTP 500", url + " Time Out"));
}

// Runs the same test once for each kind of fault, on the fixture above.
class BadServerTest : public ContentServerTest, public testing::WithParamInterface<Fault> {};

TEST_P(BadServerTest, TheStartButtonComesAndTheCachedTablesStayInUse) {
    // Shortens the limit for a stalled download to one second. The option is set before the first
    // start, which reads it.
    options.userConfig = folder.Write("config.yaml", "content: {stall: 1}");
    // The first start is a sound one and fills the cache. The text published after it must never
    // come into use.
    PublishText("Cached");
    ReachTitle();

    PublishText("Never whole");
    // Each file is broken only once those before it are sound, or it would not be asked for.
    for (const Names& files : {Names{"PreferenceData.csv", "Linux"}, Names{"bundlefileInfo.data", "csvdata"}}) {
        // Publishing again clears the faults of the round before, so the second round gets past
        // the first two files.
        server.Publish(pack);
        for (const std::string& file : files) server.Break(file, GetParam());
        StartAgain();
        // The last file was requested although the one before it was broken too, so the login went
        // on after the first failure.
        EXPECT_THAT(server.TakeRequests(), Contains("/velvanique-live/Linux/" + files.back()));
        EXPECT_EQ(TextInUse(), "Cached") << files.back();
    }
}

INSTANTIATE_TEST_SUITE_P(, BadServerTest,
                         testing::Values(Fault::NotFound, Fault::ServerError, Fault::Stall, Fault::CutShort,
                                         Fault::Empty, Fault::Garbage, Fault::FlippedByte, Fault::ZipBomb,
                                         Fault::Crowd));

TEST_F(ContentServerTest, AnAnswerThatTricklesIsAbandonedAndWhatCameBeforeItIsKept) {
    options.userConfig = folder.Write("config.yaml", "content: {stall: 1}");
    PublishText("Fresh");
    // Goes from the later files to the earlier ones. In the first start the tables arrive before
    // the bundle that trickles, and the later starts have to keep them.
    for (const std::string file : {"scriptableobject", "bundlefileInfo.data", "Linux"}) {
        server.Publish(pack);
        server.Break(file, Fault::Trickle);
        StartAgain();
        EXPECT_TRUE(log.TakeWarning("Less than 1024 bytes a second arrived for 1 seconds")) << file;
        // Giving up has to end the request as well, or it would go on in the background.
        EXPECT_FALSE(HttpClient::Instance().HasRequestInFlight()) << file;
        EXPECT_EQ(TextInUse(), "Fresh") << file;
    }

    server.Publish(pack);
    StartAgain();
    EXPECT_EQ(server.TakeRequests(), Paths("live", {0, 1, 2})) << "the bundles came while only the size list trickled";
}

TEST_F(ContentServerTest, ABundleOnASlowButSteadyLinkArrivesHoweverLongItTakes) {
    PublishText("Slow but sure");
    // Spreads the one file over twenty seconds. Data keeps coming, so the limit for a stalled
    // download must not end it, and the real clock proves that the wait took place.
    server.Pace("csvdata", 20);
    const auto start = std::chrono::steady_clock::now();
    ReachTitle();
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(ResourceLoad::IsCached("CSVData"));
    EXPECT_EQ(TextInUse(), "Slow but sure");
}

TEST_F(ContentServerTest, AFirstRunNeedsNoServer) {
    // The temporary server is gone at the end of this statement, so only an address at which
    // nothing answers is left.
    options.contentUrl = ContentServer().Address();
    ReachTitle();
    EXPECT_TRUE(log.TakeWarning("Manifest Download Fail"));
    EXPECT_EQ(TextInUse(), "Remind me about gifts");
}

}  // namespace
}  // namespace Vorn
