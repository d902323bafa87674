#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenState.h"

namespace Vorn {

/// Owns the running tweens, and steps them after each frame's updates in the order they were made.
class TweenRunner final : public Tracked {
public:
    static TweenRunner& Instance() { return Runtime::Get<TweenRunner>(); }
    TweenRunner();

    Tween Add(TweenState tween);

    template <class Test>
    void CancelIf(Test matches) {
        for (const auto& tween : _tweens) tween->ended = tween->ended || matches(*tween);
    }

private:
    void Step();

    std::vector<std::shared_ptr<TweenState>> _tweens;  // An ended one stays until no callback of it can be running.
    std::uint64_t _lastId = 0;
};

}  // namespace Vorn
