/*
 * Answers the game's questions about the device, taking the time, the network state and the
 * permission from ScriptedAnswers where a script has set them. The remaining calls are handed on
 * to SDL or to the Desktop functions.
 */
#include "platform/desktop/DesktopDevice.h"

#include <chrono>

#include <SDL_video.h>

#include "engine/core/Time.h"
#include "platform/Folders.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/ScriptedAnswers.h"

namespace Vorn {

DesktopDevice::DesktopDevice(std::string appVersion, Locale locale, bool contentIsLocal)
    : _appVersion(std::move(appVersion)), _locale(std::move(locale)), _contentIsLocal(contentIsLocal) {}

DateTime DesktopDevice::Now() const {
    if (const auto& scripted = ScriptedAnswers::Instance().now) return *scripted;
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixTime(TimeSpan::FromSeconds(sinceEpoch.count()));
}

NetworkReachability DesktopDevice::Reachability() {
    return IsOnline() ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

bool DesktopDevice::IsOnline() {
    // The order matters: a script can put even a game with local content offline, and local
    // content spares the look at the network interfaces.
    if (const auto& scripted = ScriptedAnswers::Instance().online) return *scripted;
    if (_contentIsLocal) return true;
    // The last result is reused until the clock has moved on by 1: a check at 12.0 serves the
    // calls before 13.0.
    if (Time::RealNow() >= _nextNetworkCheck) {
        _hasNetwork = Desktop::HasNetwork();
        _nextNetworkCheck = Time::RealNow() + 1;
    }
    return _hasNetwork;
}

void DesktopDevice::SetKeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool DesktopDevice::OpenAppDetails() { return Desktop::OpenPath(Folders::Instance().Data()); }

bool DesktopDevice::OpenWebPage(const std::string& address) { return Desktop::OpenAddress(address); }

bool DesktopDevice::IsGranted() const { return ScriptedAnswers::Instance().permission == PermissionAnswer::Granted; }

// The answer arrives before Request returns, so the caller must be ready for it by then.
void DesktopDevice::Request(std::function<void(PermissionAnswer)> answer) {
    answer(ScriptedAnswers::Instance().permission);
}

}  // namespace Vorn
