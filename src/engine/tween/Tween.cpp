/*
 * Implements a handle onto a TweenState that it holds only weakly, so a handle may outlive its
 * tween. Queries and setters first pass through a check that the state still exists and is
 * running; otherwise queries give an empty result and setters do nothing. Setters return a copy of
 * the handle, so calls can be chained, and where two write the same field the later one wins.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Component.h"
#include "engine/tween/TweenState.h"

namespace Vorn {

namespace {

// The shared pointer returned keeps the state alive while the caller uses it.
std::shared_ptr<TweenState> Running(const std::weak_ptr<TweenState>& handle) {
    auto state = handle.lock();
    return state && state->IsRunning() ? state : nullptr;
}

}  // namespace

// Changes the shared state, not the handle, so every copy of the handle sees the effect, and a
// const handle can still edit.
template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto state = Running(_state)) change(*state);
    return *this;
}

bool Tween::IsRunning() const { return Running(_state) != nullptr; }

std::uint64_t Tween::Id() const {
    const auto state = Running(_state);
    return state ? state->id : 0;
}

SceneObject* Tween::Target() const {
    const auto state = Running(_state);
    return state ? ObjectOf(state->owner.Target()) : nullptr;
}

RefBase Tween::Hint() const {
    const auto state = Running(_state);
    return state ? state->hint : RefBase();
}

Action Tween::CompleteAction() const {
    const auto state = Running(_state);
    return state ? state->onComplete : Action();
}

bool Tween::HasFloatHook() const {
    const auto state = Running(_state);
    return state && state->floatHook;
}

// Empties this handle at once, while copies keep theirs. It only marks the state as ended, calling
// neither Finish nor the complete action.
void Tween::Cancel() {
    if (const auto state = std::exchange(_state, {}).lock()) state->ended = true;
}

void Tween::Finish() {
    if (const auto state = Running(_state)) state->Finish();
}

Tween Tween::From(float start) const {
    return Edit([&](TweenState& tween) { tween.from = Packed(start); });
}

Tween Tween::From(Vec3 start) const {
    return Edit([&](TweenState& tween) { tween.from = Packed(start); });
}

Tween Tween::From(Color start) const {
    return Edit([&](TweenState& tween) { tween.from = Packed(start); });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenState& tween) {
        tween.ease = ease;
        // Drops a curve given earlier, so that the named ease is not left beside it.
        tween.easeCurve = {};
    });
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    return Edit([&](TweenState& tween) { tween.easeCurve = curve; });
}

Tween Tween::SetAdditiveCurve(const AnimationCurve& curve) const {
    return Edit([&](TweenState& tween) { tween.additiveCurve = curve; });
}

Tween Tween::UseRealTime(bool real) const {
    return Edit([&](TweenState& tween) { tween.realTime = real; });
}

Tween Tween::Repeat(int passes) const {
    return Edit([&](TweenState& tween) {
        // Zero counts as one pass; negative numbers are stored as they are.
        tween.passesLeft = passes == 0 ? 1 : passes;
        tween.pingPong = false;
    });
}

Tween Tween::PingPong(int roundTrips) const {
    return Edit([&](TweenState& tween) {
        // A round trip is two passes, so 3 becomes 6. Widening before the multiplication keeps
        // large counts from overflowing an int. Zero or less means Endless.
        tween.passesLeft = roundTrips > 0 ? std::int64_t{2} * roundTrips : Endless;
        tween.pingPong = true;
    });
}

Tween Tween::EndWith(const Tracked* owner) const {
    // Kept apart from `owner`, which Target still reports.
    return Edit([&](TweenState& tween) { tween.secondOwner = RefBase(owner); });
}

Tween Tween::SetHint(RefBase hint) const {
    return Edit([&](TweenState& tween) { tween.hint = hint; });
}

Tween Tween::OnStart(Action action) const {
    return Edit([&](TweenState& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return Edit([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::CompleteOnRepeat() const {
    return Edit([](TweenState& tween) { tween.completeOnRepeat = true; });
}

Tween Tween::SetFloatHook(std::function<float(float)> hook) const {
    return Edit([&](TweenState& tween) { tween.floatHook = std::move(hook); });
}

Tween Tween::SetVectorHook(std::function<Vec3(Vec3)> hook) const {
    return Edit([&](TweenState& tween) { tween.vectorHook = std::move(hook); });
}

}  // namespace Vorn
