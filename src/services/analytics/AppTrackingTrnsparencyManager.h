#pragma once

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Puts the device's question whether the player may be tracked across apps. The game tracks nobody, so no step of its
/// start-up asks. It ends with its scene; a second one destroys its own object.
class AppTrackingTrnsparencyManager final : public CommonBehaviour {
public:
    /// Made on an object of its own name when there is none.
    static AppTrackingTrnsparencyManager& Instance();

    /// IsATTComplete turns true once the device has answered, whatever the answer is.
    void Init();
    bool IsATTComplete() const { return _isATTComplete; }

private:
    void OnCreate() override;

    bool _isATTComplete = false;
};

}  // namespace Vorn
