/*
 * Plays one animation on all its targets at once. Start cancels the play before it and makes a
 * tween for each target, and the first tween to end completes the whole play through Complete. A
 * play number lets each callback tell whether its play is still the present one. Init must come
 * first where no targets are listed, because the owner then stands in for them.
 */
#include "framework/ui/tween/TweenerSession.h"

namespace Vorn {

TweenerSession& TweenerSession::operator=(const TweenerSession& other) {
    TweenSettings::operator=(other);
    return *this;
}

void TweenerSession::Init(SceneObject& owner) {
    subTarget = &owner;
    if (!fromOnAwake) return;
    // The reverse ends where this starts. A toggle's flip is its completion action, and is no part of a start state.
    const TweenSettings back = Reversed();
    for (const Ref<SceneObject>& target : Targets()) {
        if (target) back.MakeBareTween(*target).OnComplete({}).Finish();
    }
}

void TweenerSession::Start(const TweenSettings& settings, Action finished) {
    Stop();
    const int play = ++_play;
    _isCompleted = false;

    const auto objects = Targets();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Ref<SceneObject> target = objects[i];
        if (target && settings.enableStart) target->SetActive(true);
        if (play != _play) return;  // Being enabled played the session again.
        const Tween tween = target ? settings.MakeTween(*target, i).EndWith(this) : Tween();
        if (!tween) continue;
        // OnComplete replaces the tween's own completion action, which for a toggle is the flip,
        // so that is kept and run first.
        tween.OnComplete([this, play, target, finished, own = tween.CompleteAction(), disable = settings.disableEnd] {
            if (own) own();
            if (disable && target) target->SetActive(false);
            if (play == _play) Complete(finished);
        });
        _tweens.push_back(tween);
    }
    _isStarted = true;
    OnStart.Execute();
}

void TweenerSession::Complete(const Action& finished) {
    if (std::exchange(_isCompleted, true)) return;
    // The list is emptied without a cancel, so the other tweens run on, and a further call of
    // Complete returns above.
    _tweens.clear();
    _isStarted = false;
    OnFinished.Execute();  // Only now, because it may play the session again.
    if (finished) finished();
}

void TweenerSession::Stop() {
    for (Tween& tween : _tweens) tween.Cancel();
    _tweens.clear();
    _isStarted = false;
}

void TweenerSession::SetAlphaScale(float scale) {
    alphaScale = scale;
    for (const Tween& tween : _tweens) {
        if (scale >= 1) {
            tween.SetFloatHook({});
        } else if (!tween.HasFloatHook()) {
            // The hook reads alphaScale at each value, so a later change needs no new hook; a
            // scale of 0.5 turns 0.8 into 0.4.
            tween.SetFloatHook([this](float value) { return std::min(alphaScale * value, 1.0F); });
        }
    }
}

}  // namespace Vorn
