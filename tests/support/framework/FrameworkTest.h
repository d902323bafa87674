#pragma once

#include <memory>

#include "support/device/DeviceTest.h"
#include "support/framework/FakeGameLink.h"

namespace Vorn {

/// A DeviceTest with a fake game above the framework. The test registers the types that its scene data names.
class FrameworkTest : public DeviceTest {
protected:
    FrameworkTest() { Runtime::Provide<GameLink>(_game); }

    /// Ends the Runtime and starts another with the same game.
    void Restart() {
        DeviceTest::Restart();
        Runtime::Provide<GameLink>(_game);
    }

private:
    std::shared_ptr<FakeGameLink> _game = std::make_shared<FakeGameLink>();

protected:
    FakeGameLink& game = *_game;
};

}  // namespace Vorn
