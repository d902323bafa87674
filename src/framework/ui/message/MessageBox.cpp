/*
 * Shows queued messages one after another in a single pop-up. MessageBoxPop queues a message and
 * starts it if the box is idle; StartMessageBox takes the front one, sets up the buttons and words
 * and opens the box. A button goes through Answer, which runs the chosen callback and then
 * EndMessageBox, whose closing leads back to StartMessageBox for the next message. _messageState
 * stays true through the closing, so a message that arrives then waits in the queue.
 */
#include "framework/ui/message/MessageBox.h"

#include "engine/core/Log.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/tween/Tweens.h"
#include "framework/log/UString.h"
#include "framework/root/GameLink.h"
#include "framework/util/WaitSecond.h"

namespace Vorn {

using enum MessageBoxType;

void MessageBox::Describe(Type<MessageBox>& type) {
    using Self = MessageBox;
    // The first two names are bound to the inherited _bg and _uiGroup, so they differ from the
    // members.
    type.Base<PopUp>()
        .Field("_back", &Self::_bg)
        .Field("_messageGroup", &Self::_uiGroup)
        .Field("_titleText", &Self::_titleText)
        .Field("_notifyText", &Self::_notifyText)
        .Field("_exitBtnImage", &Self::_exitBtnImage)
        .Field("_confirmBtsGroup", &Self::_confirmBtsGroup)
        .Field("_cancelBtsGroup", &Self::_cancelBtsGroup)
        .Field("_confirmText", &Self::_confirmText)
        .Field("_cancelText", &Self::_cancelText)
        .Field("_buttonCancelIconImage", &Self::_buttonCancelIconImage)
        .Field("_cancelIcon", &Self::_cancelIcon)
        .Field("_quitIcon", &Self::_quitIcon)
        .Field("_progressImage", &Self::_progressImage)
        .Field("_progressRotationTime", &Self::_progressRotationTime)
        .Field("_popUpAlphaValue", &Self::_popUpAlphaValue)
        .Method("ClickConfirmBtn", &Self::ClickConfirmBtn)
        .Method("ClickCancelBtn", &Self::ClickCancelBtn)
        .Method("ClickExitBtn", &Self::ClickExitBtn);
}

void MessageBox::MessageBoxPop(MessageInfo message) {
    _messageQueue.push_back(std::move(message));
    if (!_messageState) StartMessageBox();
}

void MessageBox::StartMessageBox() {
    // An empty queue marks the box as idle, which lets the next MessageBoxPop start at once.
    _messageState = !_messageQueue.empty();
    if (!_messageState) return;
    const auto message = std::make_shared<const MessageInfo>(std::move(_messageQueue.front()));
    _messageQueue.pop_front();
    _currentMessage = message;

    InitializeUI();

    // Both tasks take their arguments by value, so they keep them after the message itself is
    // released.
    if (message->Type == Type_Confirm_TimeWait)
        _waitTimeTextCoroutine = StartTask(CountDown(message->Msg, message->WaitTime));
    if (message->Type == Type_Waiting) _waitTimeTextCoroutine = StartTask(AwaitEnd(message->WaitEnd));
}

void MessageBox::InitializeUI() {
    SetUI(_currentMessage->Type);
    ShowWords();
    _notifyText->SetText(_currentMessage->Msg);
    Open({}, _popUpAlphaValue);
}

void MessageBox::SetUI(MessageBoxType type) {
    // A plain confirm has the exit and confirm buttons, and the two questions add cancel. The
    // timed type has confirm alone, and waiting has the spinner in place of buttons.
    const bool asks = type == Type_ConfirmCancel || type == Type_ConfirmCancelAppQuit;
    const bool exits = asks || type == Type_Confirm;
    _exitBtnImage->Object().SetActive(exits);
    _confirmBtsGroup->SetActive(exits || type == Type_Confirm_TimeWait);
    _cancelBtsGroup->SetActive(asks);
    _buttonCancelIconImage->SetSprite(type == Type_ConfirmCancelAppQuit ? _quitIcon : _cancelIcon);

    SceneObject& spinner = _progressImage->Object();
    spinner.SetActive(type == Type_Waiting);
    // Repeats until DropMessage cancels it.
    if (type == Type_Waiting)
        _progressRotation = Tweens::Turn(spinner, {0, 0, -1}, 360, _progressRotationTime).Repeat();
}

// Looked up for every message, so that they follow the language and the downloaded tables.
void MessageBox::ShowWords() {
    const GameLink& game = GameLink::Instance();
    // RefreshTitleText can come here with no message current; the buttons then read confirm and
    // cancel.
    const bool yesNo = _currentMessage && _currentMessage->BtnstringType == BtnStringType::Yes_No;
    _titleText->SetText(game.GetDescription("MAIN_NOTICE_TITLE"));
    _confirmText->SetText(game.GetDescription(yesNo ? "YES" : "CONFIRM"));
    _cancelText->SetText(game.GetDescription(yesNo ? "NO" : "CANCEL"));
}

void MessageBox::RefreshTitleText(LanguageType /*languageType*/) {
    // The notice keeps its text and only renews its font, as its message came in ready made.
    for (auto* label : Object().GetComponentsInChildren<UI::CommonText>()) label->RefreshFontData();
    ShowWords();
}

void MessageBox::ClosePopUp(bool /*isUnconditional*/) {
    // Once a message is answered there is no current one, so a second call while the box closes
    // does nothing.
    const MessageBoxType type = _currentMessage ? _currentMessage->Type : Type_None;
    if (type == Type_ConfirmCancel) ClickCancelBtn();
    if (type == Type_Confirm) ClickExitBtn();
}

// The member pointer picks which of the message's callbacks to run. A message asked for inside the
// callback is queued, as _messageState is still true, and follows once the box has closed.
void MessageBox::Answer(Action MessageInfo::*callback) {
    // Taken away first, so that nothing the callback does can answer this message again.
    const auto message = std::exchange(_currentMessage, nullptr);
    if (!message) return;
    try {
        if (const Action& action = (*message).*callback) action();
    } catch (const std::exception& error) {
        // A callback that throws a standard exception is logged here, and the box still closes
        // below.
        Log::Error("The answer to \"{}\" failed: {}", message->Msg, error.what());
    }
    // There is a message again if the callback has cleared the box and asked for another.
    if (!_currentMessage) EndMessageBox();
}

void MessageBox::EndMessageBox() {
    DropMessage();
    Close([this] { StartMessageBox(); }, _popUpAlphaValue);
}

void MessageBox::Clear() {
    _messageQueue.clear();
    // Lowered by hand, since Hide is given no callback that would go on to StartMessageBox.
    _messageState = false;
    DropMessage();
    Hide();
}

void MessageBox::DropMessage() {
    _currentMessage = nullptr;
    _waitTimeTextCoroutine.Stop();
    _progressRotation.Cancel();
}

// With 3 seconds it shows 3, 2, 1 and 0, a second apart, and confirms as soon as 0 is written. A
// negative time counts as 0.
Task MessageBox::CountDown(std::string msg, int seconds) {
    co_await NextFrame();
    for (int left = std::max(seconds, 0);; --left) {
        const TextArgument count[] = {left};
        // The counting words are looked up at each step, so they follow a change of language
        // during the countdown.
        _notifyText->SetText(msg +
                             UString::Format(GameLink::Instance().GetDescription("RETURN_TO_TITLE_SEC_COUNT"), count));
        if (left == 0) break;
        co_await WaitSecond::Get(1);
    }
    ClickConfirmBtn();
}

// Asks before the first wait, so a condition that already holds ends the message without a
// second's delay, as does an empty one. It goes straight to EndMessageBox, so no callback of the
// message runs.
Task MessageBox::AwaitEnd(std::function<bool()> waitEnd) {
    while (waitEnd && !waitEnd()) co_await WaitSecond::Get(1);
    EndMessageBox();
}

}  // namespace Vorn
