/*
 * Holds reminders in a map by id and mirrors it to a JSON file. The constructor loads what is
 * still ahead, then hooks ShowDue to the start of each frame, which shows and removes what has
 * fallen due. Schedule, CancelAll and ShowDue save the whole list after a change.
 */
#include "platform/desktop/services/DesktopNotifications.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/services/JsonFile.h"

namespace Vorn {

DesktopNotifications::DesktopNotifications(std::filesystem::path file) : _file(std::move(file)) {
    JsonFile::Read(_file, [this](const Value& stored) {
        for (const Value& entry : stored.Items()) {
            const auto due = DateTime::Parse(entry["due"].AsText());
            // An empty optional compares below any time, so an entry whose date did not parse is
            // dropped with the past ones.
            if (due > Device::Instance().Now())
                _reminders[entry["id"].AsInt()] = {*due, entry["title"].AsText(), entry["message"].AsText()};
        }
    });
    World::Instance().FrameStarting.Connect(this, &DesktopNotifications::ShowDue);
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    const DateTime due = Device::Instance().Now() + notification.delay;
    // Scheduling an id again replaces its earlier reminder.
    _reminders[notification.id] = {due, notification.title, notification.message};
    Save();
}

void DesktopNotifications::CancelAll() {
    if (_reminders.empty()) return;
    _reminders.clear();
    Save();
}

void DesktopNotifications::ShowDue() {
    if (_reminders.empty() || Time::RealNow() < _nextCheck) return;
    _nextCheck = Time::RealNow() + 0.5;

    // One reading of the clock serves both passes; with two, a reminder falling due in between
    // would be erased without being shown.
    const DateTime now = Device::Instance().Now();
    const auto isDue = [now](const auto& entry) { return entry.second.due <= now; };
    for (const auto& entry : _reminders) {
        if (isDue(entry)) Desktop::Notify(entry.second.title, entry.second.message);
    }
    if (std::erase_if(_reminders, isDue) > 0) Save();
}

void DesktopNotifications::Save() const {
    Value stored = Value::List();
    for (const auto& [id, reminder] : _reminders) {
        Value entry = Value::Map();
        entry.Set("id", id);
        entry.Set("due", reminder.due.ToString());
        entry.Set("title", reminder.title);
        entry.Set("message", reminder.message);
        stored.Append(std::move(entry));
    }
    JsonFile::Write(_file, stored);
}

}  // namespace Vorn
