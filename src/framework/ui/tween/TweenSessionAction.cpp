/*
 * Starts chosen sessions of a TweenSession, forwards or backwards, at once or after a delay. Play
 * does the waiting and hands over to PlayDirect, which picks each session by its index.
 */
#include "framework/ui/tween/TweenSessionAction.h"

#include "framework/ui/tween/TweenSession.h"

namespace Vorn {

void TweenSessionActionItem::Describe(Type<TweenSessionActionItem>& type) {
    type.Field("index", &TweenSessionActionItem::index).Field("reverse", &TweenSessionActionItem::reverse);
}

void TweenSessionAction::Describe(Type<TweenSessionAction>& type) {
    type.Field("tweenSession", &TweenSessionAction::tweenSession)
        .Field("delay", &TweenSessionAction::delay)
        .Field("tweens", &TweenSessionAction::tweens)
        .Method("Play", &TweenSessionAction::Play)
        .Method("PlayDirect", &TweenSessionAction::PlayDirect)
        .Method("Cancel", &TweenSessionAction::Cancel);
}

void TweenSessionAction::OnCreate() {
    if (!tweenSession) tweenSession = GetComponent<TweenSession>();
}

void TweenSessionAction::Play() {
    // A second call during the wait starts the delay afresh.
    _delayedStart.Stop();
    if (delay == 0) return PlayDirect();
    _delayedStart = Invoke([this] { PlayDirect(); }, delay);
}

void TweenSessionAction::PlayDirect() {
    _delayedStart = {};
    float longest = 0;
    for (const TweenSessionActionItem& item : tweens) {
        TweenerSession* session = tweenSession->GetSession(item.index);
        // Only an empty list gives null; an index outside the list gives the last session.
        if (!session) continue;
        longest = std::max(longest, session->TotalDuration());
        // Goes to the session itself, so the TweenSession stops no others and raises no OnStarted.
        item.reverse ? session->PlayReverse() : session->Play();
    }
    if (!complete.HasListeners()) return;
    if (longest <= 0) return complete();
    _completion.Stop();
    _completion = Invoke([this] { complete(); }, longest / 2);
}

// Leaves the sessions alone, so those already playing go on.
void TweenSessionAction::Cancel() { StopAllTasks(); }

}  // namespace Vorn
