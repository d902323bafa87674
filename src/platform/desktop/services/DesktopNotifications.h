#pragma once

#include <filesystem>
#include <map>

#include "engine/core/Ref.h"
#include "platform/services/Notifications.h"

namespace Vorn {

/// Keeps the reminders in a file, and shows each as a desktop notification when it falls due while the game runs.
/// Those whose time passed while it was closed are dropped: the player is back already.
class DesktopNotifications final : public Notifications, public Tracked {
public:
    explicit DesktopNotifications(std::filesystem::path file);

    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

private:
    struct Reminder {
        DateTime due;
        std::string title;
        std::string message;
    };

    void ShowDue();
    void Save() const;

    std::filesystem::path _file;
    std::map<int, Reminder> _reminders;
    double _nextCheck = 0;  // In real time.
};

}  // namespace Vorn
