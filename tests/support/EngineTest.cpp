/*
 * Runs engine code without a window loop: a test builds objects from YAML, then steps the world by
 * hand in fixed frames.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace Vorn {

EngineTest::EngineTest() { Restart(); }

void EngineTest::Restart() {
    _runtime.emplace();
    Assets::Instance().AddFolder(folder / "resources");
}

void EngineTest::WriteResource(const std::string& file, std::string_view bytes) const {
    folder.Write("resources/" + file, bytes);
}

SceneObject& EngineTest::Build(std::string_view yaml, SceneObject* parent) {
    return Prefab(Yaml::Parse(yaml, "test.yaml")).Instantiate(parent);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) World::Instance().Step(FrameSeconds);
}

// Rounds, because a float quotient can land just below a whole number; 0.5 seconds make 20 frames.
void EngineTest::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

}  // namespace Vorn
