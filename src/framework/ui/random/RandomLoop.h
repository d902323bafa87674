#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Base of the decorations that tween to one random target after another for as long as they are enabled.
class RandomLoop : public CommonBehaviour {
protected:
    /// Starts the tween of one cycle, which gets its ease from here.
    virtual Tween StartCycle(float seconds) = 0;

    // Each kind has its own names for these in scene data.
    float _minTime = 0;
    float _maxTime = 0;
    std::vector<Ease> _eases;  ///< Linear when there is none.

private:
    void OnEnable() final { NextCycle(); }
    void OnDisable() final { _cycle.Cancel(); }
    void NextCycle();

    Tween _cycle;
};

}  // namespace Vorn
