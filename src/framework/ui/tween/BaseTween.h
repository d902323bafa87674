#pragma once

#include "framework/ui/tween/TweenerSession.h"

namespace Vorn {

/// Plays one session, by default whenever it is enabled.
class _base_tween : public Component {
public:
    static void Describe(Type<_base_tween>& type);
    _base_tween() { _base_tween::Reset(); }

    void Play() { session.Play(); }
    void Stop() { session.Stop(); }
    /// Gives it the values that scene data is laid over.
    virtual void Reset();

    bool playOnAwake = true;
    TweenerSession session;

private:
    void OnCreate() override { session.Init(Object()); }
    void OnEnable() override;
    void OnDestroy() override { Stop(); }
};

}  // namespace Vorn
