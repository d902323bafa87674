/*
 * Sets the defaults of a single-session tween and starts it on enabling if playOnAwake is set.
 */
#include "framework/ui/tween/BaseTween.h"

namespace Vorn {

void _base_tween::Describe(Type<_base_tween>& type) {
    type.Field("playOnAwake", &_base_tween::playOnAwake)
        .Field("session", &_base_tween::session)
        .Method("Play", &_base_tween::Play)
        .Method("Stop", &_base_tween::Stop);
}

void _base_tween::Reset() {
    playOnAwake = true;
    // Replaces the whole session, so the easing must be set afterwards.
    session = {};
    session.easing = Ease::InOutSine;
}

void _base_tween::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace Vorn
