/*
 * Maps the chosen server environment to its addresses and makes single HTTP requests. The
 * environment is one runtime-wide choice, which the ServerType overload of GetServerURL reads at
 * each call, so a switch affects later look-ups only. Host names come from the configuration,
 * while schemes and ports are fixed here. PostResponse does not consult that choice: it takes a
 * finished address and follows its request frame by frame.
 */
#include "services/network/NetworkUtility.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "framework/root/GameManager.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "framework/ui/overlay/LoadingBlockUtility.h"
#include "platform/Config.h"

namespace Vorn::NetworkUtility {
namespace {

struct Choice {
    Vorn::GameServerType _gameServerType = Vorn::GameServerType::LIVE;
};

std::string Host(const std::string& key) { return Config::Instance().Text("servers." + key); }

// A header that is passed in replaces the usual pair as a whole. Nothing is merged, so it has to
// bring its own content and accept types if they are needed.
HttpOptions OptionsWith(const std::optional<Pairs>& header) {
    const Pairs usual{{"Content-Type", "application/vnd.7lanterns-bc"},
                      {"Accept", "application/vnd.7lanterns-bc+msgpack"}};
    return {.headers = header.value_or(usual), .slowSeconds = std::numeric_limits<float>::infinity()};
}

}  // namespace

Vorn::GameServerType GameServerType() { return Runtime::Get<Choice>()._gameServerType; }

void SetServerType(Vorn::GameServerType type) { Runtime::Get<Choice>()._gameServerType = type; }

std::optional<ServerURLInfo> GetServerURL(Vorn::GameServerType type) {
    using enum Vorn::GameServerType;
    switch (type) {
        case Dev:
            // One configured address serves both the game and the socket here.
            return ServerURLInfo{"http://" + Host("dev.address") + ":5000", {Host("dev.address"), "38309", false}};
        case DQ: return ServerURLInfo{"http://" + Host("test.game"), {Host("test.socket"), "38300", true}};
        case LIVE: return ServerURLInfo{"https://" + Host("live.game"), {Host("live.socket"), "38300", true}};
        default: return std::nullopt;
    }
}

std::string GetServerURL(ServerType serverType) {
    const auto current = GetServerURL(GameServerType());
    return serverType == ServerType::GameServer && current ? current->_gameServerUrl : std::string();
}

void SendPacket(ServerType serverType, NetworkType networkType, std::uint16_t, std::uint16_t, const std::string&, bool,
                const std::optional<Pairs>&) {
    if (networkType != NetworkType::HTTP) return;
    try {
        GetServerURL(serverType);
    } catch (const std::exception& error) {
        MessageBoxUtility::MessageBoxConfirm(error.what());
    }
}

Task PostResponse(std::uint16_t, std::uint16_t, std::string url, bool asyncWait, TextCallback exceptionCallback,
                  TextCallback, std::optional<Pairs> header) {
    // The task holds the request, and the loading block gets only a weak pointer to it. A strong
    // one would keep the request alive, and the block would never see it expire.
    const auto request = std::make_shared<HttpRequest>(url, OptionsWith(header));
    if (asyncWait) {
        // The block comes down with the request, also when this task is stopped.
        LoadingBlockUtility::Loading(&GameManager::Instance().Object(),
                                     [running = std::weak_ptr(request)] { return running.expired(); });
    }
    const double start = Time::RealNow();
    while (!request->IsDone() && Time::RealNow() - start <= _packetTimeOutValue) co_await NextFrame();

    // The loop ends for either of two reasons, so IsDone is asked again. A finished request
    // supplies its own error, where an empty one means success and calls nothing; an unfinished
    // one has used up its 30 seconds.
    const std::string error = request->IsDone() ? request->Error() : "Time Out";
    if (!error.empty() && exceptionCallback) exceptionCallback(url + " " + error);
}

std::string AddParameterQuery(const std::string& baseurl, const std::string& prefix, const Pairs& queryParam) {
    std::string address = baseurl + prefix + "?";
    for (const auto& [key, value] : queryParam) {
        address += HttpClient::PercentEncode(key) + "=" + HttpClient::PercentEncode(value) + "&";
    }
    // Each pair ends in "&", and the last one is cut off: (a, 1) and (b, 2) give "?a=1&b=2".
    // Without pairs it is the "?" that goes, which leaves the plain address.
    address.pop_back();
    return address;
}

}  // namespace Vorn::NetworkUtility
