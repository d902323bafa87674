#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "platform/desktop/Desktop.h"
#include "support/LogWatch.h"
#include "support/device/DeviceTest.h"

namespace Vorn {
namespace {

/// The desktop's opener is looked for on the PATH, which each case here points at a folder of its own.
class DesktopOpenerTest : public DeviceTest {
protected:
    DesktopOpenerTest() : _path(std::getenv("PATH")) {}
    ~DesktopOpenerTest() override { setenv("PATH", _path.c_str(), 1); }

    /// An opener that notes what it was given and ends with `status`; none for a negative one.
    void Install(int status) {
        const auto bin = folder / ("bin" + std::to_string(++_installed));
        create_directories(bin);
        if (status >= 0) {
            const auto script = folder.Write(
                bin.filename() / "xdg-open",
                fmt::format("#!/bin/sh\nprintf '%s' \"$1\" > '{}'\nexit {}\n", (folder / "given").string(), status));
            permissions(script, std::filesystem::perms::owner_all);
        }
        setenv("PATH", bin.c_str(), 1);
    }

    LogWatch log;

private:
    std::string _path;
    int _installed = 0;
};

TEST_F(DesktopOpenerTest, SaysWhetherAnythingOpenedTheAddress) {
    const std::string address = "https://example.com/?a=$(b) c";
    Install(0);
    EXPECT_TRUE(Desktop::OpenAddress(address));
    EXPECT_EQ(Files::Read(folder / "given"), address) << "no shell saw it";

    for (const int status : {3, 4, -1}) {
        Install(status);
        EXPECT_FALSE(Desktop::OpenAddress(address)) << status;
        EXPECT_TRUE(log.TakeWarning("example.com")) << status;
    }
}

}  // namespace
}  // namespace Vorn
