/*
 * Opens the system's details page for this app and logs a warning if the device reports failure.
 */
#include "framework/ui/overlay/CommonNative.h"

#include "engine/core/Log.h"
#include "platform/Device.h"

namespace Vorn::CommonNative {

void ApplicationDetailPop() {
    if (!Device::Instance().OpenAppDetails()) Log::Warning("ApplicationDetailPop : the page could not be shown");
}

}  // namespace Vorn::CommonNative
