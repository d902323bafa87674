#include "app/DesktopServices.h"

#include "platform/services/TrackingConsent.h"

namespace Vorn {

void ProvideDesktopServices() { Runtime::Provide<TrackingConsent>(std::make_shared<TrackingConsent>()); }

}  // namespace Vorn
