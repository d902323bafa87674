/*
 * Turns each kind of request into a MessageInfo and hands it to the message box when the game can
 * show it. The helpers fill in the fields and go through SetMessageBox, which starts a Deliver
 * task for each request. That task checks CanShow once a frame and then queues the message in the
 * box.
 */
#include "framework/ui/message/MessageBoxUtility.h"

#include "framework/root/GameManager.h"
#include "framework/scenes/SceneControllManager.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/ui/message/MessageBox.h"
#include "framework/util/CommonUtility.h"

namespace Vorn::MessageBoxUtility {
namespace {

using enum MessageBoxType;

// The box must exist, no scene switch may be running, and the current scene must be a general one.
bool CanShow() {
    return MessageBox::Instance() && !SceneLoader::IsSwitching() && GameManager::SceneCtr().IsGeneralScene();
}

// The message is taken by value, so the coroutine owns it for as long as it waits. Nothing
// suspends between the last check and the pop, so the box just found is the one used.
Task Deliver(MessageInfo message) {
    while (!CanShow()) co_await NextFrame();
    MessageBox::Instance()->MessageBoxPop(std::move(message));
}

}  // namespace

// Until it is delivered, a request lives in its own task and not in the box's queue.
void SetMessageBox(MessageInfo message) { CommonUtility::StartCoroutine(Deliver(std::move(message))); }

void MessageBoxConfirm(std::string msg, Action confirm, Action exit, BtnStringType btnstringType) {
    // The fields go by position: the first empty one is Cancel, the second WaitEnd. WaitTime keeps
    // its default of 0.
    SetMessageBox({Type_Confirm, std::move(msg), std::move(confirm), {}, std::move(exit), {}, btnstringType});
}

void MessageBoxConfirmCancel(std::string msg, Action confirm, Action cancel, Action exit, BtnStringType btnstringType) {
    SetMessageBox({Type_ConfirmCancel,
                   std::move(msg),
                   std::move(confirm),
                   std::move(cancel),
                   std::move(exit),
                   {},
                   btnstringType});
}

void MessageBoxConfirmQuit(std::string msg, Action confirm, Action cancel, Action exit, BtnStringType btnstringType) {
    SetMessageBox({Type_ConfirmCancelAppQuit,
                   std::move(msg),
                   std::move(confirm),
                   std::move(cancel),
                   std::move(exit),
                   {},
                   btnstringType});
}

void MessageBoxConfirmTimeWait(std::string msg, Action confirm, int waitTime, BtnStringType btnstringType) {
    // Named fields must keep the order in which MessageInfo declares them.
    SetMessageBox({.Type = Type_Confirm_TimeWait,
                   .Msg = std::move(msg),
                   .Confirm = std::move(confirm),
                   .BtnstringType = btnstringType,
                   .WaitTime = waitTime});
}

void MessageBoxWaiting(std::string msg, std::function<bool()> waitEnd) {
    SetMessageBox({.Type = Type_Waiting, .Msg = std::move(msg), .WaitEnd = std::move(waitEnd)});
}

void MessageBoxClear() {
    if (MessageBox* box = MessageBox::Instance()) box->Clear();
}

void RefreshMessageBoxTitleText(LanguageType languageType) {
    if (MessageBox* box = MessageBox::Instance()) box->RefreshTitleText(languageType);
}

}  // namespace Vorn::MessageBoxUtility
