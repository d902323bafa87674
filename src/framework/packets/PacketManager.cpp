#include "framework/packets/PacketManager.h"

namespace Vorn {

PacketManager& PacketManager::Instance() { return InstanceSlot<PacketManager>::GetOrCreate("NetworkManager"); }

void PacketManager::AddPacket(std::shared_ptr<BasePacket> packet) {
    packet->OnPacketResult.Connect(this, &PacketManager::OnBasePacketResult);
    const std::uint16_t major = packet->Major();
    _packetList[major] = std::move(packet);
}

BasePacket* PacketManager::GetPacketProc(MAJOR major) const { return Find(static_cast<std::uint8_t>(major)).get(); }

std::shared_ptr<BasePacket> PacketManager::Find(std::uint16_t major) const {
    const auto packet = _packetList.find(major);
    return packet == _packetList.end() ? nullptr : packet->second;
}

void PacketManager::AddNetworkCallback(IPacketCallbackBase* listener) {
    for (const EventSubscription& wanted : listener->PacketSubscriptions()) {
        if (const auto packet = Find(wanted.Major)) packet->Subscribe(listener, wanted);
    }
}

void PacketManager::RemoveNetworkCallback(IPacketCallbackBase* listener) {
    for (const EventSubscription& wanted : listener->PacketSubscriptions()) {
        if (const auto packet = Find(wanted.Major)) packet->Unsubscribe(listener, wanted);
    }
}

void PacketManager::OnRecv(std::uint16_t major, std::uint16_t minor, const std::any& data, bool error) {
    if (const auto packet = Find(major)) packet->MsgProc(minor, data, error);
}

void PacketManager::OnBasePacketResult(std::uint16_t major, std::uint16_t minor, std::int16_t result,
                                       const std::string& errorMsg) {
    OnPacketResult(major, minor, result, errorMsg);
}

}  // namespace Vorn
