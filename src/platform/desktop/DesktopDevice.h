#pragma once

#include "platform/Device.h"
#include "platform/services/StoragePermission.h"

namespace Vorn {

/// The desktop as the device. Whatever the ScriptedAnswers hold goes before the machine's own answer. A desktop asks
/// no leave to use the pictures folder, so only a script denies it.
class DesktopDevice final : public Device, public StoragePermission {
public:
    /// With `contentIsLocal` the game needs no network, so it counts as online.
    DesktopDevice(std::string appVersion, Locale locale, bool contentIsLocal);

    DevicePlatform Platform() const override { return DevicePlatform::Linux; }
    std::string AppVersion() const override { return _appVersion; }
    Locale SystemLocale() const override { return _locale; }
    DateTime Now() const override;
    NetworkReachability Reachability() override;
    void SetKeepAwake(bool awake) override;
    /// Opens the data folder.
    bool OpenAppDetails() override;

    bool IsGranted() const override;
    void Request(std::function<void(PermissionAnswer)> answer) override;

private:
    bool OpenWebPage(const std::string& address) override;
    bool IsOnline();

    std::string _appVersion;
    Locale _locale;
    bool _contentIsLocal;
    bool _hasNetwork = false;
    double _nextNetworkCheck = 0;
};

}  // namespace Vorn
