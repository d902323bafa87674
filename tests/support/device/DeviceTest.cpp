/*
 * Adds platform services to the engine fixture, and provides them again after every restart
 * because the Runtime is a new one.
 */
#include "support/device/DeviceTest.h"

#include "platform/Config.h"
#include "platform/Folders.h"
#include "platform/StoredSettings.h"

namespace Vorn {

DeviceTest::DeviceTest() { ProvideDevice(); }

void DeviceTest::Restart() {
    EngineTest::Restart();
    ProvideDevice();
}

void DeviceTest::ProvideDevice() {
    create_directories(DataFolder());
    // One object serves both interfaces, so a test's changes to its fields show through either. It
    // outlives a restart.
    Runtime::Provide<Device>(_device);
    Runtime::Provide<StoragePermission>(_device);
    Runtime::Provide<Folders>(std::make_shared<Folders>(DataFolder(), folder / "pictures"));
    Runtime::Provide<StoredSettings>(std::make_shared<StoredSettings>(DataFolder() / "settings.json"));
    Runtime::Provide<Config>(std::make_shared<Config>(VELVANE_DEFAULT_CONFIG));
}

}  // namespace Vorn
