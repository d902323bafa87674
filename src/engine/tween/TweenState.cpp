#include "engine/tween/TweenState.h"

namespace Vorn {

namespace {

/// Frame times are floats, so six frames of 0.025 s need not add up to all of 0.15 s.
constexpr double Slack = 1e-5;
/// Shorter passes go one to a frame, so that an endless tween cannot hold the frame up.
constexpr double ShortestPass = 1e-3;

/// Takes a copy, because an action may replace itself.
void Call(Action action) {
    if (action) action();
}

}  // namespace

void TweenState::Advance(double elapsed) {
    _time += elapsed;
    if (!_started) {
        if (_time + Slack < delay) return;
        _time -= std::max(delay, 0.0);
        Start();
    }
    while (IsRunning() && _time + Slack >= seconds) {
        _time -= seconds;
        EndPass();
        if (seconds < ShortestPass) return;
    }
    Show(static_cast<float>(std::max(_time, 0.0) / std::max(seconds, Slack)));
}

void TweenState::Finish() {
    passesLeft = 1;
    if (!_started) Start();
    EndPass();
}

void TweenState::Start() {
    _started = true;
    Call(onStart);
    if (!IsRunning()) return;
    if (!from) from = read();
    if (prepare) prepare(*this);
}

void TweenState::Show(float fraction) {
    if (!IsRunning()) return;
    const float t = _returning ? 1 - fraction : fraction;
    const float eased = easeCurve.IsEmpty() ? Evaluate(ease, t) : easeCurve.Evaluate(t);
    const float progress = eased + additiveCurve.Evaluate(t);
    Vec4 value = progress == 1 ? to : *from + (to - *from) * progress;

    // The hooks are copied, because they may remove themselves.
    if (shape == Shape::Float && floatHook) value = Packed(std::function(floatHook)(value.x));
    if (shape == Shape::Vector && vectorHook) value = Packed(std::function(vectorHook)(Vec3(value)));
    if (apply && IsRunning()) apply(value);
}

void TweenState::EndPass() {
    Show(1);
    if (!IsRunning()) return;
    ended = passesLeft > 0 && --passesLeft == 0;
    if (pingPong) {
        _returning = !_returning;
    } else if (prepare && !ended) {
        prepare(*this);
    }
    if (ended || completeOnRepeat) Call(onComplete);
}

}  // namespace Vorn
