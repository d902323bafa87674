/*
 * Fetches from a server inside the test and from files, and checks answers, limits, progress and
 * errors. A test sets its handlers on the server, starts it through a Serving, and steps frames
 * until the request is done. Handlers run on the server's threads, so a flag that the test changes
 * while they run has to be atomic.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "support/EngineTest.h"
#include "support/Serving.h"

namespace Vorn {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class HttpRequestTest : public EngineTest {
protected:
    // The server closes a connection after one answer, so none stays open and idle.
    HttpRequestTest() { server.set_keep_alive_max_count(1); }

    template <class Condition>
    static void StepUntil(Condition condition) {
        // 10,000 frames take at least ten seconds, after which a stuck request no longer holds up
        // the test. It returns in either case, so the caller has to check the outcome.
        for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
            Frames();
            std::this_thread::sleep_for(1ms);
        }
    }

    static std::string Fetch(const std::string& address, const HttpOptions& options = {}) {
        const HttpRequest request(address, options);
        StepUntil([&] { return request.IsDone(); });
        // The body is added to the error, so a failed request that still holds data does not match
        // the expected text.
        return request.Failed() ? "failed: " + request.Error() + request.Body() : request.Body();
    }

    httplib::Server server;
};

TEST_F(HttpRequestTest, FetchesFromServersAndFilesWithinItsLimits) {
    // The space, percent sign, # and é in the name need escaping in an address.
    const std::string file = HttpClient::AddressOf(folder.Write("50% off #1/é.txt", "secret"));
    server.Get("/echo", [](const Request& in, Response& out) { out.body = "got " + in.get_header_value("Accept"); });
    server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/echo"); });
    server.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
    server.Get("/to-file", [&](const Request&, Response& out) { out.set_redirect(file); });
    const Serving serving(server);

    EXPECT_EQ(Fetch(serving.Address("/moved"), {.headers = {{"Accept", "dolls"}}}), "got dolls");
    // The text has six bytes, so a limit of 6 just lets it through and 5 does not.
    EXPECT_EQ(Fetch(file, {.maxBytes = 6}), "secret");
    EXPECT_EQ(Fetch(file, {.maxBytes = 5}), "failed: The answer is longer than 5 bytes");
    EXPECT_EQ(Fetch(serving.Address("/missing")), "failed: HTTP 404");
    // A server cannot send the client on to a local file, though the same file can be fetched
    // directly.
    EXPECT_EQ(Fetch(serving.Address("/to-file")), "failed: Unsupported protocol");
    EXPECT_EQ(Fetch(serving.Address("/echo", "gopher")), "failed: Unsupported protocol");
    for (const std::string& address : {serving.Address("/circle"), file + "x", std::string()}) {
        EXPECT_THAT(Fetch(address), HasSubstr("failed: ")) << address;
    }
}

TEST_F(HttpRequestTest, ShowsProgressAndGivesUpOnlyBelowTheLowestRate) {
    // 100 bytes every 50 ms for a second and a half, or 10 bytes every 100 ms.
    std::atomic<bool> over = false;
    const auto steady = [&](std::size_t size, std::size_t piece, std::chrono::milliseconds every) {
        // The sizes and the pause are copied because steady has returned by the time a handler
        // runs; over is shared by reference.
        return [&over, size, piece, every](const Request&, Response& out) {
            out.set_content_provider(
                size, "text/plain", [&over, piece, every](std::size_t, std::size_t left, auto& sink) {
                    std::this_thread::sleep_for(every);
                    sink.write(std::string(std::min(piece, left), 'x').data(), std::min(piece, left));
                    return !over;
                });
        };
    };
    // This brings 2,000 bytes a second, above the lowest rate of 1,024, and the trickle brings
    // 100, below it.
    server.Get("/steady", steady(3000, 100, 50ms));
    server.Get("/trickle", steady(3000, 10, 100ms));
    const Serving serving(server);

    const HttpRequest slow(serving.Address("/steady"), {.slowSeconds = 1});
    StepUntil([&] { return slow.IsDone() || slow.Progress() >= 0.5F; });
    // Half has arrived and the request still runs, so progress is shown along the way and not just
    // at the end.
    EXPECT_FALSE(slow.IsDone());
    StepUntil([&] { return slow.IsDone(); });
    EXPECT_EQ(slow.Body().size(), 3000) << slow.Error() << ": it took longer than the limit, but kept up the rate";

    const HttpRequest trickling(serving.Address("/trickle"), {.slowSeconds = 1});
    StepUntil([&] { return trickling.IsDone(); });
    EXPECT_EQ(trickling.Error(), "Less than 1024 bytes a second arrived for 1 seconds");

    std::optional<HttpRequest> abandoned(serving.Address("/trickle"));
    Frames();
    EXPECT_TRUE(HttpClient::Instance().HasRequestInFlight());
    // Letting go of the request cancels it at once, with no frame in between.
    abandoned.reset();
    EXPECT_FALSE(HttpClient::Instance().HasRequestInFlight());
    Frames();
    // Lets a trickle still being sent stop at its next piece; the whole 3,000 bytes would take 30
    // seconds.
    over = true;
}

TEST_F(HttpRequestTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::string key = folder / "key.pem", certificate = folder / "certificate.pem";
    // The certificate is signed with its own key, so no authority stands behind it. -nodes leaves
    // the key without a password.
    const std::string command =
        "openssl req -x509 -nodes -newkey ec -pkeyopt ec_paramgen_curve:P-256 -subj "
        "/CN=127.0.0.1 -keyout " +
        key + " -out " + certificate + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    const Serving serving(secure);

    EXPECT_THAT(Fetch(serving.Address("/", "https")), HasSubstr("certificate"));
}

}  // namespace
}  // namespace Vorn
