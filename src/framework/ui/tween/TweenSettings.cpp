/*
 * Turns one set of animation settings into a tween on one object. MakeTween is the full path:
 * MakeBareTween picks the tween for the kind, BlendIn eases it in from the object's present state,
 * and then delay, ease and loops are set. Move, rotation and scale kinds go through the Channels
 * table, which finds vector and axis by arithmetic on the enum's values; colour, alpha and toggle
 * kinds are handled in a switch. A kind that matches neither gives an empty tween, so callers must
 * test the result.
 */
#include "framework/ui/tween/TweenSettings.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/tween/ObjectColor.h"
#include "engine/tween/Tweens.h"

namespace Vorn {

namespace {

/// One of an object's vectors, whose tween kinds are `whole` and then one for each axis.
struct Channel {
    // The X, Y and Z kinds must follow this one directly in the enum, because AxisOf and ChannelOf
    // count from it.
    TweenType whole;
    Vec3 (*get)(const SceneObject&);
    Tween (*tweenWhole)(SceneObject&, Vec3 to, float seconds);
    Tween (*tweenAxis)(SceneObject&, Axis, float to, float seconds);
    void (*setAngles)(SceneObject&, Vec3);  // In place of the two above.
    bool axesBlend;
};

// Members left out are null or false. So Scale has no setAngles and its one-axis kinds start
// without a blend, while the rotations have no tween functions, and setAngles must be tested
// before those are called.
constexpr Channel Channels[] = {
    {TweenType::Move, [](const SceneObject& o) { return o.WorldPosition(); }, Tweens::Move, Tweens::Move, nullptr,
     true},
    {TweenType::LocalMove, [](const SceneObject& o) { return o.LocalPosition(); }, Tweens::LocalMove, Tweens::LocalMove,
     nullptr, true},
    {TweenType::Scale, [](const SceneObject& o) { return o.LocalScale(); }, Tweens::Scale, Tweens::Scale},
    {.whole = TweenType::Rotate,
     .get = [](const SceneObject& o) { return ToEuler(o.WorldRotation()); },
     .setAngles = [](SceneObject& o, Vec3 degrees) { o.SetWorldRotation(FromEuler(degrees)); }},
    {.whole = TweenType::LocalRotate,
     .get = [](const SceneObject& o) { return o.LocalEuler(); },
     .setAngles = [](SceneObject& o, Vec3 degrees) { o.SetLocalEuler(degrees); }},
};

constexpr int AllAxes = -1;

// MoveY is 3 and Move is 1, so its axis is 3 - 1 - 1 = 1, which is y. The whole kind itself gives
// -1, AllAxes.
int AxisOf(TweenType type, const Channel& channel) {
    return static_cast<int>(type) - static_cast<int>(channel.whole) - 1;
}

// LocalMoveX is 6: from Move that makes axis 4, which is too high, and from LocalMove axis 0,
// which matches. None lies below each entry and finds nothing.
const Channel* ChannelOf(TweenType type) {
    for (const Channel& channel : Channels) {
        if (type >= channel.whole && AxisOf(type, channel) < 3) return &channel;
    }
    return nullptr;
}

Tween TweenTransform(const TweenSettings& s, const Channel& channel, SceneObject& target) {
    const int axis = AxisOf(s.type, channel);
    if (!channel.setAngles) {
        if (axis == AllAxes) return channel.tweenWhole(target, s.to, s.duration).From(s.from).SetHint(s.hint);
        return channel.tweenAxis(target, static_cast<Axis>(axis), s.to.x, s.duration).From(s.from.x).SetHint(s.hint);
    }
    if (axis == AllAxes) {
        return Tweens::Value(&target, s.from, s.to, s.duration,
                             [&channel, &target](Vec3 angles) { channel.setAngles(target, angles); });
    }
    // The angles are read anew for each value and the value is added on top, so the turns add up:
    // values of 2 and then 3 turn the object by 5 degrees.
    return Tweens::Value(&target, s.from.x, s.to.x, s.duration, [&channel, &target, axis](float degrees) {
        Vec3 angles = channel.get(target);
        angles[axis] += degrees;
        channel.setAngles(target, angles);
    });
}

/// Calls `set` at the end of each pass: first with the opposite of `state`, then turn about.
Tween Toggle(SceneObject& target, float seconds, bool state, std::function<void(bool)> set) {
    // The flag is shared because a lambda's captured copies are constant inside it, and so that
    // copies of the callback go on from the same state.
    const auto flip = [shared = std::make_shared<bool>(state), set = std::move(set)] { set(*shared = !*shared); };
    return Tweens::Delay(&target, seconds, flip).CompleteOnRepeat();
}

void BlendIn(const TweenSettings& s, const Tween& tween, const SceneObject& target) {
    const Channel* channel = ChannelOf(s.type);
    if (!channel || s.blendTime <= 0) return;
    // With state 10 and value 20, a quarter of the blend time gives 10 + 0.25 * 10 = 12.5.
    const auto blend = [tween, start = Time::Now(), seconds = s.blendTime]<class T>(T state, T value) {
        const auto t = static_cast<float>((Time::Now() - start) / seconds);
        if (t < 1) return state + t * (value - state);
        tween.SetFloatHook({}).SetVectorHook({});
        return value;
    };
    const Vec3 state = channel->get(target);
    if (const int axis = AxisOf(s.type, *channel); axis == AllAxes) {
        tween.SetVectorHook(std::bind_front(blend, state));
    } else if (channel->axesBlend) {
        tween.SetFloatHook(std::bind_front(blend, state[axis]));
    }
}

}  // namespace

void TweenSettings::Describe(Type<TweenSettings>& type) {
    using S = TweenSettings;
    type.Field("name", &S::name)
        .Field("isContinue", &S::isContinue)
        .Field("enableStart", &S::enableStart)
        .Field("disableEnd", &S::disableEnd)
        .Field("fromOnAwake", &S::fromOnAwake)
        .Field("targets", &S::targets)
        .Field("type", &S::type)
        .Field("typeTarget", &S::typeTarget)
        .Field("from", &S::from)
        .Field("to", &S::to)
        .Field("fromColor", &S::fromColor)
        .Field("toColor", &S::toColor)
        .Field("hint", &S::hint)
        .Field("isMultiDelay", &S::isMultiDelay)
        .Field("delay", &S::delay)
        .Field("delays", &S::delays)
        .Field("duration", &S::duration)
        .Field("blendTime", &S::blendTime)
        .Field("loopType", &S::loopType)
        .Field("loopCount", &S::loopCount)
        .Field("easing", &S::easing)
        .Field("curve", &S::curve)
        .Field("additiveCurve", &S::additiveCurve)
        .Field("OnStart", &S::OnStart)
        .Field("OnFinished", &S::OnFinished);
}

// Delays of 0, 0.3 and 0.1 with a duration of 0.5 give 0.8. The maximum needs at least one entry,
// so an empty list counts as 0.
float TweenSettings::TotalDuration() const {
    if (!isMultiDelay) return delay + duration;
    return (delays.empty() ? 0 : std::ranges::max(delays)) + duration;
}

TweenSettings TweenSettings::Reversed() const {
    TweenSettings reversed = *this;
    std::swap(reversed.from, reversed.to);
    std::swap(reversed.fromColor, reversed.toColor);
    // What is activated at the start of one direction is deactivated at the end of the other.
    std::swap(reversed.enableStart, reversed.disableEnd);
    return reversed;
}

Tween TweenSettings::MakeBareTween(SceneObject& target) const {
    if (const Channel* channel = ChannelOf(type)) return TweenTransform(*this, *channel, target);
    const Ref<Renderer> renderer = target.GetComponent<Renderer>();
    switch (type) {
        case TweenType::Color: return Tweens::Tint(target, toColor, duration).From(fromColor).SetHint(hint);
        case TweenType::ColorAlpha: return Tweens::Alpha(target, toColor.a, duration).From(fromColor.a).SetHint(hint);
        case TweenType::CanvasGroupAlpha:
            return Tweens::GroupAlpha(target, toColor.a, duration).From(fromColor.a).SetHint(hint);
        case TweenType::ColorTarget:
            return Tweens::Value(&target, fromColor, toColor, duration,
                                 [&target, renderer, property = typeTarget](Color color) {
                                     if (renderer) ObjectColor::Set(target, color, property);
                                 });
        case TweenType::ToggleActive:
            return Toggle(target, duration, target.IsActiveSelf(), [&target](bool on) { target.SetActive(on); });
        case TweenType::ToggleRenderer:
            if (!renderer) return {};
            return Toggle(target, duration, renderer->IsEnabled(), [renderer](bool on) {
                if (renderer) renderer->SetEnabled(on);
            });
        default: return {};
    }
}

Tween TweenSettings::MakeTween(SceneObject& target, std::size_t index) const {
    Tween tween = MakeBareTween(target).SetAdditiveCurve(additiveCurve);
    BlendIn(*this, tween, target);
    // With delays of 0.2 and 0 and a delay of 0.1, the first target waits 0.2, the second 0.1, and
    // so does a third, which has no entry.
    tween.SetDelay(isMultiDelay && index < delays.size() && delays[index] > 0 ? delays[index] : delay);
    easing == Ease::Curve ? tween.SetEase(curve) : tween.SetEase(easing);
    // Clamp turns a count of 0 into Endless, PingPong hands it over as it is, and LoopOnce ends in
    // the default, which ignores loopCount.
    switch (loopType) {
        case LoopType::None: return tween.Repeat(loopCount);
        case LoopType::Clamp: return tween.Repeat(loopCount == 0 ? Tween::Endless : loopCount);
        case LoopType::PingPong: return tween.PingPong(loopCount);
        default: return tween;
    }
}

}  // namespace Vorn
