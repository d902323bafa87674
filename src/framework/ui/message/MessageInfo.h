#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace Vorn {

enum class MessageBoxType {
    Type_None,
    Type_Confirm,
    Type_ConfirmCancel,
    Type_Waiting,
    Type_Confirm_TimeWait,
    Type_ConfirmCancelAppQuit
};

/// The words on the two buttons.
enum class BtnStringType { Confirm_Cancel, Yes_No };

/// One request for the message box. Any callback may be empty.
struct MessageInfo {
    MessageBoxType Type = MessageBoxType::Type_None;
    std::string Msg;
    Action Confirm;
    Action Cancel;
    Action Exit;
    std::function<bool()> WaitEnd;
    BtnStringType BtnstringType = BtnStringType::Confirm_Cancel;
    int WaitTime = 0;  ///< Seconds.
};

}  // namespace Vorn
