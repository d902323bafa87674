/*
 * Passes a hint and its world position to the single InstanceMessage, and drops the request when
 * Instance() gives null.
 */
#include "framework/ui/overlay/InstanceMessageUtility.h"

#include "framework/ui/overlay/InstanceMessage.h"

namespace Vorn::InstanceMessageUtility {

void SetInstanceMessage(std::string msg, Vec3 pos) {
    if (InstanceMessage* hint = InstanceMessage::Instance()) hint->SetInstanceMessage(std::move(msg), pos);
}

}  // namespace Vorn::InstanceMessageUtility
