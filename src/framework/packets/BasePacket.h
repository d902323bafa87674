#pragma once

#include <string>

#include "framework/events/EventFamily.h"
#include "framework/packets/IPacketCallbackBase.h"
#include "framework/packets/ServerType.h"

namespace Vorn {

/// (major, minor, result, error text)
using PacketResultSignal = Signal<std::uint16_t, std::uint16_t, std::int16_t, const std::string&>;

/// The packets of one major. A subclass fills in each minor's path and receiver.
class BasePacket : public EventFamily<IPacketCallbackBase, &IPacketCallbackBase::ValidPacketRecvState,
                                      &IPacketCallbackBase::PacketResultCallback> {
public:
    /// Reads an answer and gives its result.
    using Receiver = std::function<std::int16_t(std::uint16_t minor, const std::any& data, bool isError)>;

    BasePacket(ServerType serverType, std::uint16_t major) : EventFamily(major), _serverType(serverType) {}

    ServerType GetServerType() const { return _serverType; }
    /// Empty for a minor that has none.
    std::string GetMinorPath(std::uint16_t minor) const;

    /// Hands an answer to its minor's receiver, if it has one, and the result to the listeners and OnPacketResult.
    void MsgProc(std::uint16_t minor, const std::any& data, bool isError = false);
    void PacketResultProcess(std::uint16_t minor, std::int16_t result) { SendResult(minor, result); }

    PacketResultSignal OnPacketResult;

protected:
    std::map<std::uint16_t, std::string> _packetPath;
    std::map<std::uint16_t, Receiver> _packetReceiver;

private:
    ServerType _serverType;
};

}  // namespace Vorn
