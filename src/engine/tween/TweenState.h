#pragma once

#include <optional>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Vorn {

/// One tween: what it was told, and how far it has come. Only Tween, Tweens and the TweenRunner see it.
struct TweenState {
    /// Which of the four numbers of a value count.
    enum class Shape { Float, Vector, Color };

    bool IsRunning() const { return !ended && owner && (!secondOwner || *secondOwner); }
    void Advance(double elapsed);
    void Finish();

    std::uint64_t id = 0;
    std::int64_t frameMade = 0;
    RefBase owner;
    std::optional<RefBase> secondOwner;
    RefBase hint;

    Shape shape = Shape::Float;
    std::optional<Vec4> from;
    Vec4 to;
    std::function<Vec4()> read;  ///< Gives `from` when that is missing.
    std::function<void(Vec4)> apply;
    std::function<void(TweenState&)> prepare;  ///< Before each pass that starts over.
    std::function<float(float)> floatHook;
    std::function<Vec3(Vec3)> vectorHook;

    double seconds = 0;
    double delay = 0;
    bool realTime = false;
    Ease ease = Ease::Linear;
    AnimationCurve easeCurve;
    AnimationCurve additiveCurve;
    std::int64_t passesLeft = 1;  ///< With the present one; negative for no end.
    bool pingPong = false;

    Action onStart;
    Action onComplete;
    bool completeOnRepeat = false;
    bool ended = false;

private:
    void Start();
    void Show(float fraction);
    void EndPass();

    double _time = 0;  // Into the delay, and then into the present pass.
    bool _started = false;
    bool _returning = false;
};

inline Vec4 Packed(float value) { return {value, 0, 0, 0}; }
inline Vec4 Packed(Vec3 value) { return {value, 0}; }
inline Vec4 Packed(Color value) { return {value.r, value.g, value.b, value.a}; }

}  // namespace Vorn
