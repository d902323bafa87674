/*
 * Polls the device and signals only changes, storing the new state before listeners run.
 */
#include "framework/root/NetworkReachabilityState.h"

namespace Vorn {

void NetworkReachabilityState::Update() {
    const NetworkReachability now = Device::Instance().Reachability();
    if (std::exchange(_netWorkStatus, now) != now) StateChangeCallback(now);
}

}  // namespace Vorn
