#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace Vorn {

/// A fresh Runtime with an empty world, whose resources are what the test writes.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 0.025F;

    EngineTest();

    /// Adds a built-in resource: WriteResource("Prefabs/Doll.yaml", ...).
    void WriteResource(const std::string& file, std::string_view bytes) const;
    /// Makes the objects of a template written in place.
    static SceneObject& Build(std::string_view yaml, SceneObject* parent = nullptr);

    static void Frames(int count = 1);
    static void Seconds(float seconds);

    /// Ends the Runtime and starts another on the same folders.
    void Restart();

    LogWatch log;
    TempFolder folder;

private:
    std::optional<Runtime> _runtime;
};

}  // namespace Vorn
