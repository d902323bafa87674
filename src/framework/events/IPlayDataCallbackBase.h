#pragma once

#include <vector>

#include "framework/events/EventSubscription.h"

namespace Vorn {

/// A component that listens to play events.
class IPlayDataCallbackBase {
public:
    virtual ~IPlayDataCallbackBase() = default;

    /// The events that PlayDataManager::AddPlayDataCallback subscribes it to. The answer never changes.
    virtual std::vector<EventSubscription> PlayDataSubscriptions() = 0;
    /// It takes events now.
    virtual bool ValidPlayDataRecvState() const = 0;
    virtual void PlayDataResultCallback(std::uint16_t major, std::uint16_t minor, std::int16_t result) = 0;
    /// It subscribes and unsubscribes itself.
    virtual void AddPlayDataBaseCallback() = 0;
    virtual void RemovePlayDataBaseCallback() = 0;
};

}  // namespace Vorn
