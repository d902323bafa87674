/*
 * Builds each kind of tween as a TweenState and hands it to the TweenRunner, which gives back the
 * handle. Towards fills in the owner, the end and an apply function that turns the Vec4 back into
 * the caller's type. Property adds a read function, so that the start is taken from the target
 * once the delay is over, while Between gives a fixed start through From. The cancelling functions
 * only mark states as ended, and the runner drops them in its next step.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/quaternion_geometric.hpp>

#include "engine/tween/ObjectColor.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Vorn::Tweens {

namespace {

// What a tween calls may hold its target by plain reference: nothing is called once the target is gone.

template <class T, class Apply>
TweenState Towards(const Tracked* owner, T to, float seconds, Apply apply) {
    TweenState tween;
    tween.owner = RefBase(owner);
    tween.to = Packed(to);
    // Negative and NaN lengths both fail the comparison and become 0. Such a tween shows its end
    // value and completes in the first step after its delay.
    tween.seconds = seconds > 0 ? seconds : 0;
    if constexpr (std::same_as<T, float>) {
        tween.apply = [apply = std::move(apply)](Vec4 v) { apply(v.x); };
    } else if constexpr (std::same_as<T, Vec3>) {
        tween.shape = TweenState::Shape::Vector;
        tween.apply = [apply = std::move(apply)](Vec4 v) { apply(Vec3(v)); };
    } else {
        tween.shape = TweenState::Shape::Color;
        tween.apply = [apply = std::move(apply)](Vec4 v) { apply(Color{v.x, v.y, v.z, v.w}); };
    }
    return tween;
}

Tween Run(TweenState tween) { return TweenRunner::Instance().Add(std::move(tween)); }

template <class T>
Tween Between(const Tracked* owner, T from, T to, float seconds, std::function<void(T)> apply) {
    // Delay passes an empty function, and calling that would throw std::bad_function_call at the
    // first value.
    if (!apply) apply = [](T) {};
    return Run(Towards(owner, to, seconds, std::move(apply))).From(from);
}

/// A tween of whatever `get` and `set` reach on the target.
template <class T, class Get, class Set>
TweenState Property(SceneObject& target, T to, float seconds, Get get, Set set) {
    TweenState tween = Towards(&target, to, seconds, [&target, set](T value) { std::invoke(set, target, value); });
    tween.read = [&target, get] { return Packed(std::invoke(get, target)); };
    return tween;
}

Tween OneAxis(SceneObject& target, Axis axis, float to, float seconds, Vec3 (SceneObject::*get)() const,
              void (SceneObject::*set)(Vec3)) {
    const int index = static_cast<int>(axis);
    const auto getAxis = [=](const SceneObject& object) { return (object.*get)()[index]; };
    const auto setAxis = [=](SceneObject& object, float value) {
        // The whole vector is read afresh for every value, so tweens on different axes of one
        // object can run together: the X tween writes back the Y that the other has just set.
        Vec3 whole = (object.*get)();
        whole[index] = value;
        (object.*set)(whole);
    };
    return Run(Property(target, to, seconds, getAxis, setAxis));
}

Vec3 BezierPoint(std::vector<Vec3> points, float t) {
    // Each round replaces neighbouring points by the point t of the way between them, leaving one
    // fewer, until a single one remains. On one axis, 0, 10 and 40 at t = 0.5 become 5 and 25,
    // then 15. The list is the function's own copy to work in, and must not be empty.
    for (std::size_t count = points.size(); count > 1; --count) {
        for (std::size_t i = 0; i + 1 < count; ++i) points[i] = glm::mix(points[i], points[i + 1], t);
    }
    return points.front();
}

}  // namespace

Tween Value(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Between(owner, from, to, seconds, std::move(apply));
}

Tween Value(const Tracked* owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
    return Between(owner, from, to, seconds, std::move(apply));
}

Tween Value(const Tracked* owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return Between(owner, from, to, seconds, std::move(apply));
}

Tween Delay(const Tracked* owner, float seconds, Action action) {
    // The action sits in the tween's completion slot, so a later OnComplete on the returned handle
    // replaces it.
    return Value(owner, 0.0F, 1.0F, seconds, {}).OnComplete(std::move(action));
}

Tween Move(SceneObject& target, Vec3 to, float seconds) {
    return Run(Property(target, to, seconds, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition));
}

Tween Move(SceneObject& target, Axis axis, float to, float seconds) {
    return OneAxis(target, axis, to, seconds, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition);
}

Tween LocalMove(SceneObject& target, Vec3 to, float seconds) {
    return Run(Property(target, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition));
}

Tween LocalMove(SceneObject& target, Axis axis, float to, float seconds) {
    return OneAxis(target, axis, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween LocalPath(SceneObject& target, std::vector<Vec3> points, float seconds) {
    return Value(&target, 0.0F, 1.0F, seconds, [&target, points = std::move(points)](float t) {
        // Without points the tween still runs its time and completes, but moves nothing.
        if (!points.empty()) target.SetLocalPosition(BezierPoint(points, t));
    });
}

Tween Scale(SceneObject& target, Vec3 to, float seconds) {
    return Run(Property(target, to, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale));
}

Tween Scale(SceneObject& target, Axis axis, float to, float seconds) {
    return OneAxis(target, axis, to, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween LocalRotate(SceneObject& target, Vec3 toDegrees, float seconds) {
    TweenState tween = Property(target, toDegrees, seconds, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler);
    tween.prepare = [](TweenState& self) {
        // The remainder is the turn nearest to zero, between -180 and 180 degrees. Going from 350
        // to 10 the difference is -340, which becomes 20, so the end is moved to 370. Start fills
        // in `from` before it calls this, and on later passes the difference is already in range,
        // so the end stays put.
        for (int i = 0; i < 3; ++i) self.to[i] = (*self.from)[i] + std::remainder(self.to[i] - (*self.from)[i], 360.0F);
    };
    return Run(std::move(tween));
}

Tween Turn(SceneObject& target, Vec3 axis, float degrees, float seconds) {
    // The apply and prepare functions both need the rotation at the start of the pass, so they
    // share one value.
    const auto start = std::make_shared<Quat>();
    TweenState tween = Towards(&target, degrees, seconds, [&target, axis, start](float angle) {
        target.SetLocalRotation(*start * AngleAxis(angle, axis));
    });
    // A repeated pass starts from where the last one ended, so two passes of 90 degrees make 180.
    // Normalizing keeps rounding errors from growing over endless passes. Ping-pong passes do not
    // prepare again, and so swing back to the first rotation.
    tween.prepare = [&target, start](TweenState&) { *start = glm::normalize(target.LocalRotation()); };
    // No read function is set here, so the start has to be given; otherwise Start would call an
    // empty function.
    return Run(std::move(tween)).From(0.0F);
}

Tween Tint(SceneObject& target, Color to, float seconds) {
    const auto get = [](const SceneObject& object) { return ObjectColor::Get(object); };
    const auto set = [](SceneObject& object, Color color) { ObjectColor::Set(object, color); };
    return Run(Property(target, to, seconds, get, set));
}

Tween Alpha(SceneObject& target, float to, float seconds) {
    const auto get = [](const SceneObject& object) { return ObjectColor::Get(object).a; };
    return Run(Property(target, to, seconds, get, ObjectColor::SetAlpha));
}

Tween GroupAlpha(SceneObject& target, float to, float seconds) {
    const auto get = [](const SceneObject& object) {
        const auto* group = object.GetComponent<CanvasGroup>();
        return group ? group->Alpha() : 1;
    };
    const auto set = [](SceneObject& object, float alpha) {
        // The group is looked up for every value, so it may be added or removed while the tween
        // runs.
        if (auto* group = object.GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
    };
    return Run(Property(target, to, seconds, get, set));
}

Tween FlipBook(Image& image, std::vector<std::shared_ptr<Sprite>> frames, float secondsPerFrame) {
    // Without frames, `frames.size() - 1` below would wrap around. The empty handle ignores
    // whatever is asked of it.
    if (frames.empty()) return {};
    // This must be read before the list is moved into the lambda.
    const auto count = static_cast<float>(frames.size());
    const auto show = [&image, frames = std::move(frames)](float position) {
        // The nudge keeps rounding from holding a picture one frame too long.
        const auto index = static_cast<std::size_t>(std::max(position + 1e-3F, 0.0F));
        // At the end of a pass the position equals the count: with 3 frames it reaches 3, which is
        // held to the last index, 2.
        image.SetSprite(frames[std::min(index, frames.size() - 1)]);
    };
    return Value(&image, 0.0F, count, count * secondsPerFrame, show).Repeat();
}

void Cancel(std::uint64_t id) {
    // Ids start at 1, so 0 matches no tween.
    TweenRunner::Instance().CancelIf([id](const TweenState& tween) { return tween.id == id; });
}

void CancelAll(const Tracked* owner) {
    TweenRunner::Instance().CancelIf([owner](const TweenState& tween) {
        return tween.owner.Target() == owner || (tween.secondOwner && tween.secondOwner->Target() == owner);
    });
}

}  // namespace Vorn::Tweens
