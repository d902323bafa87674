#pragma once

#include <vector>

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class TweenSession;

struct TweenSessionActionItem {
    static void Describe(Type<TweenSessionActionItem>& type);

    int index = 0;  ///< Outside the list it means the last session.
    bool reverse = false;
};

/// Plays chosen sessions of a TweenSession, after a delay.
class TweenSessionAction final : public CommonBehaviour {
public:
    static void Describe(Type<TweenSessionAction>& type);

    void Play();
    void PlayDirect();
    /// Drops a pending start and a pending `complete`. Sessions that are playing go on.
    void Cancel();
    /// A call of `complete` is pending.
    bool isPlay() const { return _completion.IsRunning(); }

    Ref<TweenSession> tweenSession;  ///< The own object's, unless it is set.
    float delay = 0;
    std::vector<TweenSessionActionItem> tweens;
    /// Raised half way through the longest session.
    Signal<> complete;

private:
    void OnCreate() override;

    TaskHandle _delayedStart;
    TaskHandle _completion;
};

}  // namespace Vorn
