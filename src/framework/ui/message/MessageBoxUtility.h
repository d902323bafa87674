#pragma once

#include <functional>
#include <string>

#include "framework/root/LanguageType.h"
#include "framework/ui/message/MessageInfo.h"

/// Asks for a message box. A request returns at once and is shown when its turn comes, once a general scene is current
/// and no fade or scene change runs. Texts are in the player's language already. Any callback may be empty; one that
/// uses a component is wrapped in OwnedBy.
namespace Vorn::MessageBoxUtility {

void MessageBoxConfirm(std::string msg, Action confirm = {}, Action exit = {},
                       BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
void MessageBoxConfirmCancel(std::string msg, Action confirm = {}, Action cancel = {}, Action exit = {},
                             BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
/// The cancel button shows the quit icon, and the back key is ignored.
void MessageBoxConfirmQuit(std::string msg, Action confirm = {}, Action cancel = {}, Action exit = {},
                           BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
/// Confirms itself after `waitTime` seconds.
void MessageBoxConfirmTimeWait(std::string msg, Action confirm, int waitTime,
                               BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
/// Has no buttons, and closes when `waitEnd`, asked every second, says true.
void MessageBoxWaiting(std::string msg, std::function<bool()> waitEnd);

/// Any of the above, spelt out.
void SetMessageBox(MessageInfo message);

/// Hides the box and drops its queue, with no callback. These two do nothing when there is no box.
void MessageBoxClear();
void RefreshMessageBoxTitleText(LanguageType languageType);

}  // namespace Vorn::MessageBoxUtility
