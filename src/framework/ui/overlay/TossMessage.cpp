/*
 * Shows a line of text and hides it after _durationTime seconds; a new message replaces the one on
 * screen.
 */
#include "framework/ui/overlay/TossMessage.h"

#include "engine/tween/Tweens.h"

namespace Vorn {

void TossMessage::Describe(Type<TossMessage>& type) {
    type.Field("_uiGroup", &TossMessage::_uiGroup)
        .Field("_messageText", &TossMessage::_messageText)
        .Field("_durationTime", &TossMessage::_durationTime);
}

void TossMessage::SetTossMessage(std::string msg) {
    _messageText->SetText(std::move(msg));
    _uiGroup->SetActive(true);
    // Otherwise the old timer would hide the new text early: with 1 s, a message set at 0.6 s
    // would go at 1 s, not 1.6 s.
    _delayTween.Cancel();
    _delayTween = Tweens::Delay(this, _durationTime, [this] { _uiGroup->SetActive(false); });
}

}  // namespace Vorn
