#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Task.h"
#include "framework/packets/ServerType.h"

namespace Vorn {

enum class GameServerType { Dev, DQ, LIVE, Max };
enum class NetworkType { TCP, HTTP };

struct TcpServerInfo {
    std::string ToString() const { return IP + ":" + Port; }

    std::string IP;
    std::string Port;
    bool IsDNS = false;  ///< IP is a host name.
};

/// The addresses of one environment.
struct ServerURLInfo {
    std::string _gameServerUrl;
    TcpServerInfo _tcpServerInfo;
};

}  // namespace Vorn

/// The game server's addresses, and the way to it. The game keeps everything on the device, so no packet is ever sent.
namespace Vorn::NetworkUtility {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using TextCallback = std::function<void(const std::string&)>;

/// Seconds of real time.
constexpr float _packetTimeOutValue = 30;

/// LIVE until it is set.
Vorn::GameServerType GameServerType();
void SetServerType(Vorn::GameServerType type);
/// Nothing, or an empty address, for what has no entry.
std::optional<ServerURLInfo> GetServerURL(Vorn::GameServerType type);
std::string GetServerURL(ServerType serverType);

constexpr bool IsConnected() { return true; }
inline void Connect(const Action& /*onConnect*/) {}
inline void Disconnect() {}
/// Only looks the address up; a failure of that is shown in a message box.
void SendPacket(ServerType serverType, NetworkType networkType, std::uint16_t major, std::uint16_t minor,
                const std::string& path, bool isLoading, const std::optional<Pairs>& header = {});

/// A task that makes one GET, with `asyncWait` behind the loading block. Only a failure is reported.
Task PostResponse(std::uint16_t major, std::uint16_t minor, std::string url, bool asyncWait,
                  TextCallback exceptionCallback, TextCallback recvCallback, std::optional<Pairs> header = {});

/// Keys and values are percent-encoded.
std::string AddParameterQuery(const std::string& baseurl, const std::string& prefix, const Pairs& queryParam);

}  // namespace Vorn::NetworkUtility
