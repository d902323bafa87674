#pragma once

#include "engine/core/Signal.h"
#include "framework/root/BaseManager.h"
#include "platform/Device.h"

namespace Vorn {

/// Asks the device each frame whether it is online. There is one: GameManager::NetworkState().
class NetworkReachabilityState final : public BaseManager, public ManagerUpdate {
public:
    /// Not reachable until the first frame.
    NetworkReachability State() const { return _netWorkStatus; }
    bool IsOnLine() const { return _netWorkStatus != NetworkReachability::NotReachable; }

    void Initialize() { _netWorkStatus = NetworkReachability::NotReachable; }
    void Update() override;

    Signal<NetworkReachability> StateChangeCallback;

private:
    NetworkReachability _netWorkStatus = NetworkReachability::NotReachable;
};

}  // namespace Vorn
