#include "framework/packets/BasePacket.h"

namespace Vorn {

std::string BasePacket::GetMinorPath(std::uint16_t minor) const {
    const auto path = _packetPath.find(minor);
    return path == _packetPath.end() ? "" : path->second;
}

void BasePacket::MsgProc(std::uint16_t minor, const std::any& data, bool isError) {
    const auto receiver = _packetReceiver.find(minor);
    if (receiver == _packetReceiver.end()) return;
    const std::int16_t result = receiver->second(minor, data, isError);
    PacketResultProcess(minor, result);
    const auto* text = std::any_cast<std::string>(&data);
    OnPacketResult(Major(), minor, result, text ? *text : "");
}

}  // namespace Vorn
