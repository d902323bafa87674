#pragma once

#include "framework/behaviour/DontDestroyOnLoadObject.h"

namespace Vorn {

class LoadingBlockUI;
class MessageBox;

/// The persistent holder of the loading block and the message box.
class CommonUISystem final : public DontDestroyOnLoadObject<CommonUISystem> {
public:
    static void Describe(Type<CommonUISystem>& type);

    Ref<LoadingBlockUI> block;
    Ref<MessageBox> messageBox;
};

}  // namespace Vorn
