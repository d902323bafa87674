#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"

namespace Vorn {

class SceneObject;
struct AnimationCurve;
struct TweenState;

/// Names a running tween, which `Tweens` makes, and sets it up:
///
///     _fade.Cancel();
///     _fade = Tweens::Alpha(image, 1, 0.3F).From(0).SetEase(Ease::OutQuad).OnComplete([this] { Next(); });
///
/// Dropping the handle leaves the tween running. Once the tween has ended, everything here does nothing. A callback
/// may cancel any tween, start new ones and destroy the owner; one that throws is logged and ends its tween.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// True from its making, through its delay, until just before its last completion action.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Never 0 while it runs.
    std::uint64_t Id() const;
    /// The object of its owner, or null.
    SceneObject* Target() const;

    /// Stops it where it is, with no callback, and empties the handle.
    void Cancel();
    /// Applies the end of its present pass and completes it, now.
    void Finish();

    /// Without one of these it starts from what its target has when the delay is over.
    Tween From(float start) const;
    Tween From(Vec3 start) const;
    Tween From(Color start) const;

    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    Tween SetEase(const AnimationCurve& curve) const;
    /// The curve's value over the pass, from time 0 to 1, is added to the eased progress.
    Tween SetAdditiveCurve(const AnimationCurve& curve) const;
    /// Real time runs on while the game is paused.
    Tween UseRealTime(bool real = true) const;
    /// So many passes in all, each from the start; Endless for no end. 0 counts as 1.
    Tween Repeat(int passes = Endless) const;
    /// There and back, so many times; 0 or less for no end.
    Tween PingPong(int roundTrips = Endless) const;
    /// A second owner: the tween also ends with this one. For callbacks that use something other than the target.
    Tween EndWith(const Tracked* owner) const;

    /// Carried along for whoever holds the handle.
    Tween SetHint(RefBase hint) const;
    RefBase Hint() const;

    /// When the delay is over, before the first value.
    Tween OnStart(Action action) const;
    /// After the last value. Replaces the earlier action.
    Tween OnComplete(Action action) const;
    Action CompleteAction() const;
    /// The completion action also runs at the end of every pass that is not the last.
    Tween CompleteOnRepeat() const;

    /// Every value of a one-number tween, or of a vector tween, passes through its hook before it is applied. An empty
    /// function removes the hook, which the hook itself may do.
    Tween SetFloatHook(std::function<float(float)> hook) const;
    Tween SetVectorHook(std::function<Vec3(Vec3)> hook) const;
    bool HasFloatHook() const;

private:
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenState> _state;
};

}  // namespace Vorn
