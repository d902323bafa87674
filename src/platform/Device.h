#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"

namespace Vorn {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

enum class DevicePlatform { Android, iOS, OSX, Windows, WebGL, Linux };

/// The user's language and country, as the system gives them.
struct Locale {
    /// Reads "ko_KR.UTF-8", "zh-Hant-TW" and the like. What it cannot read is English.
    static Locale Parse(std::string_view name);

    bool IsTraditionalChinese() const;

    std::string language = "en";  ///< ISO 639, lower case.
    std::string script;           ///< "Hant"; mostly empty.
    std::string region;           ///< ISO 3166, upper case; may be empty.
};

/// What the game asks of the device that it runs on, apart from the larger services in services/.
class Device {
public:
    static Device& Instance() { return Runtime::Get<Device>(); }
    virtual ~Device() = default;

    virtual DevicePlatform Platform() const = 0;
    /// "1.0.0"
    virtual std::string AppVersion() const = 0;
    virtual Locale SystemLocale() const = 0;
    /// The wall clock, in local time. The user can set it back.
    virtual DateTime Now() const = 0;
    /// Cheap enough to ask every frame.
    virtual NetworkReachability Reachability() = 0;

    virtual void SetKeepAwake(bool awake) = 0;
    /// Starts the online services of a device that has any, without waiting for them.
    virtual void StartOnlineServices(const std::string& /*environment*/) {}

    /// Shows a web page. False, with a warning, for anything but an HTTP(S) address or when it cannot be shown.
    bool OpenAddress(const std::string& address);
    /// Shows the system's page about this app, where its permissions are set. False when it cannot be shown.
    virtual bool OpenAppDetails() = 0;

protected:
    virtual bool OpenWebPage(const std::string& address) = 0;
};

}  // namespace Vorn
