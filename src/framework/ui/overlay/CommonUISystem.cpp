/*
 * Holds references to the loading block and the message box, and registers both as fields.
 */
#include "framework/ui/overlay/CommonUISystem.h"

#include "framework/ui/message/MessageBox.h"
#include "framework/ui/overlay/LoadingBlockUI.h"

namespace Vorn {

void CommonUISystem::Describe(Type<CommonUISystem>& type) {
    type.Field("block", &CommonUISystem::block).Field("messageBox", &CommonUISystem::messageBox);
}

}  // namespace Vorn
