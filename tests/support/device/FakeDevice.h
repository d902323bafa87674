/*
 * Stands in for the platform in tests. Queries return public fields that a test may change at any
 * time, and commands leave their trace in other fields for the test to check. Nothing reaches the
 * real system.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/services/StoragePermission.h"

namespace Vorn {

/// A device that answers what the test has put into its fields, and notes what it was asked to do.
class FakeDevice final : public Device, public StoragePermission {
public:
    DevicePlatform Platform() const override { return platform; }
    std::string AppVersion() const override { return version; }
    Locale SystemLocale() const override { return locale; }
    DateTime Now() const override { return now; }
    NetworkReachability Reachability() override { return reachability; }
    void SetKeepAwake(bool awake) override { keptAwake = awake; }
    bool OpenAppDetails() override {
        ++appDetailsOpened;
        return true;
    }

    bool IsGranted() const override { return permission == PermissionAnswer::Granted; }
    // Answers before it returns, so a caller must be ready for its callback to run inside the
    // request. It grants nothing itself: the answer is whatever the field holds.
    void Request(std::function<void(PermissionAnswer)> answer) override { answer(permission); }

    DevicePlatform platform = DevicePlatform::Linux;
    std::string version = "1.0.0";
    Locale locale;
    DateTime now{2027, 1, 5, 10};  ///< It stands still.
    NetworkReachability reachability = NetworkReachability::ViaLocalNetwork;
    PermissionAnswer permission = PermissionAnswer::Granted;

    bool keptAwake = false;
    int appDetailsOpened = 0;
    std::vector<std::string> openedAddresses;

private:
    // Private here, so calls arrive through a base class. It reports success without opening
    // anything.
    bool OpenWebPage(const std::string& address) override {
        openedAddresses.push_back(address);
        return true;
    }
};

}  // namespace Vorn
