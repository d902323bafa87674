#include "framework/packets/PacketCallbackBase.h"

#include "framework/packets/PacketManager.h"

namespace Vorn {

void PacketCallbackBase::Describe(Type<PacketCallbackBase>& type) { type.Field("_state", &PacketCallbackBase::_state); }

void PacketCallbackBase::AddPacketBaseCallback() { PacketManager::Instance().AddNetworkCallback(this); }

void PacketCallbackBase::RemovePacketBaseCallback() {
    if (PacketManager* packets = InstanceSlot<PacketManager>::Get()) packets->RemoveNetworkCallback(this);
}

void PacketCallbackBase::OnCreate() {
    if (_state == PacketRegistration::Lifetime) AddPacketBaseCallback();
}

void PacketCallbackBase::OnEnable() {
    if (_state == PacketRegistration::Enabled) AddPacketBaseCallback();
}

void PacketCallbackBase::OnDisable() {
    if (_state == PacketRegistration::Enabled) RemovePacketBaseCallback();
}

void PacketCallbackBase::OnDestroy() {
    if (_state == PacketRegistration::Lifetime) RemovePacketBaseCallback();
}

}  // namespace Vorn
