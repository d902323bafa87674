#pragma once

#include <memory>

#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "framework/packets/BasePacket.h"

namespace Vorn {

/// Routes the game server's answers to the packet of their major. The game has no packets yet.
class PacketManager final : public DontDestroyOnLoadObject<PacketManager> {
public:
    /// Made on first use, on an object named "NetworkManager".
    static PacketManager& Instance();

    /// Empties the table of packets.
    void Initialize() { InitializePacketList(); }
    void InitializePacketList() { _packetList.clear(); }
    void AddPacket(std::shared_ptr<BasePacket> packet);
    /// Only the low 8 bits of `major` count. Null when it has no packet.
    BasePacket* GetPacketProc(MAJOR major) const;

    void AddNetworkCallback(IPacketCallbackBase* listener);
    void RemoveNetworkCallback(IPacketCallbackBase* listener);

    void OnRecv(std::uint16_t major, std::uint16_t minor, const std::any& data, bool error = false);
    void OnBasePacketResult(std::uint16_t major, std::uint16_t minor, std::int16_t result, const std::string& errorMsg);

    PacketResultSignal OnPacketResult;

private:
    std::shared_ptr<BasePacket> Find(std::uint16_t major) const;

    std::map<std::uint16_t, std::shared_ptr<BasePacket>> _packetList;
};

}  // namespace Vorn
