#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"
#include "platform/services/StoragePermission.h"

namespace Vorn {

/// What a script has told the desktop to answer in place of the machine or the user. The driver keeps it across
/// restarts; in a window it stays as it is here.
struct ScriptedAnswers {
    enum class Ad {
        Reward,  ///< Watched to the end.
        Skip,    ///< Closed early.
        Fail,    ///< Loaded, but fails to show.
        Empty,   ///< There is none to show.
    };

    static ScriptedAnswers& Instance() { return Runtime::Get<ScriptedAnswers>(); }

    /// A script is playing: nothing may appear on the real desktop, neither a browser nor a notification.
    bool unattended = false;
    /// The addresses that would have been opened, were it not unattended.
    std::vector<std::string> opened;
    std::vector<std::string> notified;  ///< The messages of the reminders that fell due.
    std::string clipboard;
    /// Whether the desktop has a program to open addresses, files and folders with.
    bool opens = true;

    std::optional<DateTime> now;
    std::optional<bool> online;
    bool signsIn = true;
    PermissionAnswer permission = PermissionAnswer::Granted;

    // Each of these answers one request in place of its screen; the service that uses it empties it.
    std::optional<Ad> nextAd;
    std::optional<std::filesystem::path> nextPick;  ///< An empty path cancels.
};

}  // namespace Vorn
