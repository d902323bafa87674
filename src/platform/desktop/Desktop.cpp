#include "platform/desktop/Desktop.h"

#include <array>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include <SDL_clipboard.h>
#include <glib.h>
#include <ifaddrs.h>
#include <libnotify/notify.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "platform/desktop/ScriptedAnswers.h"

namespace Vorn::Desktop {
namespace {

/// The notification library serves one thread at a time.
struct NotifierTurn {
    std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
};

void ShowNotification(const std::string& title, const std::string& message) {
    if (!notify_is_initted() && !notify_init("Velvane")) return;
    NotifyNotification* notification = notify_notification_new(title.c_str(), message.c_str(), "appointment-soon");
    notify_notification_show(notification, nullptr);
    g_object_unref(notification);
}

/// The desktop's own opener, which hands the address on to the program that the user has chosen for it. It says within
/// a moment whether it found one; one that takes longer has, and is still starting it.
bool Launch(const std::string& address) {
    using namespace std::chrono_literals;
    constexpr auto Patience = 2s;
    static char program[] = "xdg-open";
    std::string argument = address;
    std::array<char*, 3> arguments{program, argument.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, program, nullptr, nullptr, arguments.data(), environ); failure != 0) {
        Log::Warning("Cannot open {}: {} cannot be run ({})", address, program, std::strerror(failure));
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::thread([child] { waitpid(child, nullptr, 0); }).detach();
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    // Where something else reaps children, the answer is lost, and the opener is taken at its word.
    if (ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return true;
    Log::Warning("Nothing on this desktop opens {}", address);
    return false;
}

}  // namespace

std::filesystem::path DataHome() { return g_get_user_data_dir(); }

std::filesystem::path ConfigHome() { return g_get_user_config_dir(); }

std::filesystem::path PicturesFolder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return chosen ? chosen : std::filesystem::path(g_get_home_dir()) / "Pictures";
}

std::string LocaleName() { return g_get_language_names()[0]; }

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        found = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

bool OpenAddress(const std::string& address) {
    ScriptedAnswers& script = ScriptedAnswers::Instance();
    if (!script.opens) {
        Log::Warning("Nothing on this desktop opens {}", address);
        return false;
    }
    if (script.unattended) {
        Log::Info("Opening {}", address);
        script.opened.push_back(address);
        return true;
    }
    return Launch(address);
}

bool OpenPath(const std::filesystem::path& path) { return OpenAddress(HttpClient::AddressOf(absolute(path))); }

bool CopyText(const std::string& text) {
    ScriptedAnswers& script = ScriptedAnswers::Instance();
    if (script.unattended) script.clipboard = text;
    return script.unattended || SDL_SetClipboardText(text.c_str()) == 0;
}

void Notify(const std::string& title, const std::string& message) {
    if (ScriptedAnswers& script = ScriptedAnswers::Instance(); script.unattended) {
        Log::Info("Notifying {}: {}", title, message);
        script.notified.push_back(message);
        return;
    }
    // Nobody waits for this thread: a daemon that hangs holds the call until the bus times out.
    std::thread([title, message, turn = Runtime::Get<NotifierTurn>().mutex] {
        const std::lock_guard lock(*turn);
        ShowNotification(title, message);
    }).detach();
}

}  // namespace Vorn::Desktop
