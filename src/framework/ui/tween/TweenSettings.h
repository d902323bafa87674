#pragma once

#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventDelegateList.h"
#include "framework/ui/tween/TweenType.h"

namespace Vorn {

/// Clamp starts over and PingPong goes back and forth; for both a count of 0 means no end.
enum class LoopType { None, LoopOnce, Clamp, PingPong };
VORN_ENUM(LoopType, None, LoopOnce, Clamp, PingPong)

/// What scene data says of one animation.
struct TweenSettings {
    static void Describe(Type<TweenSettings>& type);

    /// The longest delay and one pass, in seconds.
    float TotalDuration() const;
    /// With start and end exchanged.
    TweenSettings Reversed() const;

    /// Just the change from start to end on one object; empty for a kind that has nothing to do there.
    Tween MakeBareTween(SceneObject& target) const;
    /// The same with blend, delay, ease and loops, for the target at that position in the list.
    Tween MakeTween(SceneObject& target, std::size_t index) const;

    std::string name;
    bool isContinue = false;                ///< A sequence does not wait for it.
    bool enableStart = false;               ///< Activates each target at the start.
    bool disableEnd = false;                ///< Deactivates each target at its end.
    bool fromOnAwake = false;               ///< Puts the targets into their start state at creation and at each play.
    std::vector<Ref<SceneObject>> targets;  ///< With none, the session's owner.
    TweenType type = TweenType::Move;
    std::string typeTarget;  ///< The renderer's colour that ColorTarget sets.
    Vec3 from;
    Vec3 to;
    Color fromColor;
    Color toColor{0.5F, 0.5F, 0.5F, 1};
    Ref<SceneObject> hint;
    bool isMultiDelay = false;  ///< A target's own entry of `delays` counts, when that is above 0.
    float delay = 0;
    std::vector<float> delays;
    float duration = 0.5F;
    float blendTime = 0.1F;  ///< Over this time the values take over from the object's state.
    LoopType loopType = LoopType::None;
    int loopCount = 0;
    Ease easing = Ease::Linear;
    AnimationCurve curve;  ///< For Ease::Curve.
    AnimationCurve additiveCurve;
    EventDelegateList OnStart;
    EventDelegateList OnFinished;
};

}  // namespace Vorn
