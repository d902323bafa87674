/*
 * Connects listeners to the tutorial's processor, the one family held here. Adding and removing
 * both ask the listener for its subscriptions and pass on those whose major matches.
 */
#include "framework/events/PlayDataManager.h"

namespace Vorn {

PlayDataManager& PlayDataManager::Instance() { return InstanceSlot<PlayDataManager>::GetOrCreate("PlayDataManager"); }

void PlayDataManager::InitializePlayDataList() {
    _tutorial.RemoveAllResultCallback();
    _tutorial.RemoveAllParameterCallback();
}

BasePlayData* PlayDataManager::GetPlayDataProc(MAJOR major) {
    return static_cast<std::uint8_t>(major) == _tutorial.Major() ? &_tutorial : nullptr;
}

void PlayDataManager::AddPlayDataCallback(IPlayDataCallbackBase* listener) {
    for (const EventSubscription& wanted : listener->PlayDataSubscriptions()) {
        if (wanted.Major == _tutorial.Major()) _tutorial.Subscribe(listener, wanted);
    }
}

void PlayDataManager::RemovePlayDataCallback(IPlayDataCallbackBase* listener) {
    // Asks the listener again, as no record is kept of what was added; an answer that had changed
    // would leave old entries behind.
    for (const EventSubscription& wanted : listener->PlayDataSubscriptions()) {
        if (wanted.Major == _tutorial.Major()) _tutorial.Unsubscribe(listener, wanted);
    }
}

}  // namespace Vorn
