#pragma once

/// The device's own screens.
namespace Vorn::CommonNative {

/// Shows the system's page about this app. A failure is only logged.
void ApplicationDetailPop();

}  // namespace Vorn::CommonNative
