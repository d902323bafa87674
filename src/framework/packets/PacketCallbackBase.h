#pragma once

#include <string>

#include "framework/behaviour/CommonBehaviour.h"
#include "framework/packets/IPacketCallbackBase.h"

namespace Vorn {

/// When a packet listener is subscribed: when it says so, for its whole life, or while it is enabled.
enum class PacketRegistration { Custom, Lifetime, Enabled };
VORN_ENUM(PacketRegistration, Custom, Lifetime, Enabled)

/// Base of a component that listens to packets. An override of a step calls this class's too.
class PacketCallbackBase : public CommonBehaviour, public IPacketCallbackBase {
public:
    static void Describe(Type<PacketCallbackBase>& type);

    std::vector<EventSubscription> PacketSubscriptions() override { return {}; }
    bool ValidPacketRecvState() const override { return true; }
    void PacketResultCallback(std::uint16_t /*major*/, std::uint16_t /*minor*/, std::int16_t /*result*/) override {}
    virtual void PacketErrorCallback(std::uint16_t /*major*/, std::uint16_t /*minor*/,
                                     const std::string& /*errorMsg*/) {}
    void AddPacketBaseCallback() override;
    void RemovePacketBaseCallback() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    PacketRegistration _state = PacketRegistration::Custom;
};

}  // namespace Vorn
