#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"

/// Reminds the player of rewards that wait for her. A reminder that would come before 08:00, or at 20:00 or later, is
/// dropped.
namespace Vorn::LocalNotificationUtility {

inline void InitNotification() {}

/// The id of the next reminder.
int IDIndex();
void SendNotification(TimeSpan delay, const std::string& title, const std::string& message, Color smallIconColor,
                      const std::string& smallIcon);
/// Also starts the ids again from 0.
void CancelAll();

/// Schedules a reminder for each reward that still lies ahead. CancelAll comes first.
void SetNotification();
/// Schedules one at `registerHour` today, if that is still to come, and on each of the next `loopDayCount` days.
void Notification(int loopDayCount, int registerHour, const std::string& title, const std::string& message);

}  // namespace Vorn::LocalNotificationUtility
