#pragma once

#include <vector>

#include "framework/events/EventSubscription.h"

namespace Vorn {

/// A component that listens to the game server's packets.
class IPacketCallbackBase {
public:
    virtual ~IPacketCallbackBase() = default;

    /// The packets that PacketManager::AddNetworkCallback subscribes it to. The answer never changes.
    virtual std::vector<EventSubscription> PacketSubscriptions() = 0;
    /// It takes packets now.
    virtual bool ValidPacketRecvState() const = 0;
    virtual void PacketResultCallback(std::uint16_t major, std::uint16_t minor, std::int16_t result) = 0;
    /// It subscribes and unsubscribes itself.
    virtual void AddPacketBaseCallback() = 0;
    virtual void RemovePacketBaseCallback() = 0;
};

}  // namespace Vorn
