#pragma once

#include <filesystem>
#include <memory>

#include "support/EngineTest.h"
#include "support/device/FakeDevice.h"

namespace Vorn {

/// An EngineTest with a fake device, a data folder, stored settings and the default configuration. A test that needs
/// one of the larger services provides its own.
class DeviceTest : public EngineTest {
protected:
    DeviceTest();

    std::filesystem::path DataFolder() const { return folder / "data"; }

    /// Ends the Runtime and starts another on the same device and folders.
    void Restart();

private:
    void ProvideDevice();

    std::shared_ptr<FakeDevice> _device = std::make_shared<FakeDevice>();

protected:
    FakeDevice& device = *_device;
};

}  // namespace Vorn
