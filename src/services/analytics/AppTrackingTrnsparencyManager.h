#pragma once

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Stands for the question whether the player may be tracked across apps. The game never asks it, so it is never
/// complete. It ends with its scene; a second one destroys its own object.
class AppTrackingTrnsparencyManager final : public CommonBehaviour {
public:
    /// Made on an object of its own name when there is none.
    static AppTrackingTrnsparencyManager& Instance();

    void Init() {}
    bool IsATTComplete() const { return _isATTComplete; }

private:
    void OnCreate() override;

    bool _isATTComplete = false;
};

}  // namespace Vorn
