#pragma once

#include <deque>
#include <memory>

#include "engine/ui/graphics/Image.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "framework/popups/PopUp.h"
#include "framework/root/LanguageType.h"
#include "framework/ui/message/MessageInfo.h"
#include "framework/ui/widgets/CommonText.h"

namespace Vorn {

/// The one modal box for questions and notices. It shows one message at a time and queues the rest. The game asks for
/// it through MessageBoxUtility.
class MessageBox final : public DontDestroyOnLoadObject<MessageBox, PopUp> {
public:
    static void Describe(Type<MessageBox>& type);

    void MessageBoxPop(MessageInfo message);
    /// Nothing is shown, closing or queued.
    bool IsEmpty() const { return _messageQueue.empty() && !_messageState; }
    /// Hides the box and drops its queue, with no callback.
    void Clear();
    /// Takes the fonts, the title and the buttons' words of the present language, whichever it is told.
    void RefreshTitleText(LanguageType languageType);

    SceneObject& ConfirmButton() const { return *_confirmBtsGroup; }

    /// Each runs its callback and then closes the message.
    void ClickConfirmBtn() { Answer(&MessageInfo::Confirm); }
    void ClickCancelBtn() { Answer(&MessageInfo::Cancel); }
    void ClickExitBtn() { Answer(&MessageInfo::Exit); }
    /// Cancels a question and exits a notice. The other types stay.
    void ClosePopUp(bool isUnconditional = false) override;

private:
    void OnInstanceCreated() override { Hide(); }

    void StartMessageBox();
    void InitializeUI();
    void SetUI(MessageBoxType type);
    void ShowWords();
    void Answer(Action MessageInfo::*callback);
    void EndMessageBox();
    void DropMessage();
    Task CountDown(std::string msg, int seconds);
    Task AwaitEnd(std::function<bool()> waitEnd);

    Ref<UI::CommonText> _titleText;
    Ref<UI::CommonText> _notifyText;
    Ref<Image> _exitBtnImage;
    Ref<SceneObject> _confirmBtsGroup;
    Ref<SceneObject> _cancelBtsGroup;
    Ref<Text> _confirmText;
    Ref<Text> _cancelText;
    Ref<Image> _buttonCancelIconImage;
    Asset<Sprite> _cancelIcon;
    Asset<Sprite> _quitIcon;
    Ref<Image> _progressImage;
    float _progressRotationTime = 1;
    float _popUpAlphaValue = 0;

    std::deque<MessageInfo> _messageQueue;
    std::shared_ptr<const MessageInfo> _currentMessage;  // Null once answered. Shared, to outlast its own callback.
    bool _messageState = false;                          // A message is shown or closing.
    Tween _progressRotation;
    TaskHandle _waitTimeTextCoroutine;  // The countdown or the poll.
};

}  // namespace Vorn
