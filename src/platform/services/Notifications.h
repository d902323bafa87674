#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"

namespace Vorn {

struct LocalNotification {
    int id = 0;
    TimeSpan delay;
    std::string title;
    std::string message;
    Color smallIconColor;
    std::string smallIcon;
};

/// Reminders that the device shows at a later time. They outlast the run.
class Notifications {
public:
    static Notifications& Instance() { return Runtime::Get<Notifications>(); }
    virtual ~Notifications() = default;

    /// Replaces a scheduled one with the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace Vorn
