/*
 * Keeps one instance in a slot and records that the device has answered the tracking question.
 */
#include "services/analytics/AppTrackingTrnsparencyManager.h"

#include "framework/behaviour/InstanceSlot.h"
#include "platform/services/TrackingConsent.h"

namespace Vorn {

using Slot = InstanceSlot<AppTrackingTrnsparencyManager>;

AppTrackingTrnsparencyManager& AppTrackingTrnsparencyManager::Instance() {
    return Slot::GetOrCreate("AppTrackingTrnsparencyManager");
}

void AppTrackingTrnsparencyManager::Init() {
    // Tied to this object, so an answer that comes after its end is not written.
    TrackingConsent::Instance().Request(OwnedBy(this, [this](bool /*allowed*/) { _isATTComplete = true; }));
}

void AppTrackingTrnsparencyManager::OnCreate() {
    // The test precedes Set, so the first instance keeps the slot and a later one never enters it.
    if (Slot::Get()) return Object().Destroy();
    Slot::Set(*this);
    Object().SetParent(nullptr);
}

}  // namespace Vorn
