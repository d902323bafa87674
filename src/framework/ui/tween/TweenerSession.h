#pragma once

#include "framework/ui/tween/TweenSettings.h"

namespace Vorn {

/// One configured animation and its present play. Its tweens end with it; a copy has the settings alone.
class TweenerSession final : public TweenSettings, public Tracked {
public:
    TweenerSession() = default;
    TweenerSession(const TweenerSession& other) : TweenSettings(other), Tracked() {}
    TweenerSession& operator=(const TweenerSession& other);

    /// Names the owner, and with `fromOnAwake` puts the targets into the start state.
    void Init(SceneObject& owner);

    /// Starts over. The play is complete when the first of its tweens is, and then calls `finished` after OnFinished.
    void Play(Action finished = {}) { Start(*this, std::move(finished)); }
    void PlayReverse(Action finished = {}) { Start(Reversed(), std::move(finished)); }
    void Stop();
    bool isPlaying() const { return _isStarted; }
    bool IsCompleted() const { return _isCompleted; }

    /// Scales the values of the present play's one-number tweens; 1 or more takes that away again.
    void SetAlphaScale(float scale);

    const std::string& ToString() const { return name; }

    Ref<SceneObject> subTarget;  ///< The owner.

private:
    std::vector<Ref<SceneObject>> Targets() const { return targets.empty() ? std::vector{subTarget} : targets; }
    void Start(const TweenSettings& settings, Action finished);
    void Complete(const Action& finished);

    std::vector<Tween> _tweens;
    int _play = 0;  // Counts the plays, so that a late tween of an earlier one completes nothing.
    bool _isStarted = false;
    bool _isCompleted = false;
    float alphaScale = -1;
};

}  // namespace Vorn
