#include "services/analytics/AppTrackingTrnsparencyManager.h"

#include "framework/behaviour/InstanceSlot.h"

namespace Vorn {

using Slot = InstanceSlot<AppTrackingTrnsparencyManager>;

AppTrackingTrnsparencyManager& AppTrackingTrnsparencyManager::Instance() {
    return Slot::GetOrCreate("AppTrackingTrnsparencyManager");
}

void AppTrackingTrnsparencyManager::OnCreate() {
    if (Slot::Get()) return Object().Destroy();
    Slot::Set(*this);
    Object().SetParent(nullptr);
}

}  // namespace Vorn
