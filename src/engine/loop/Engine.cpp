#include "engine/loop/Engine.h"

#include <cstdint>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/input/EventSystem.h"

namespace Vorn::Engine {
namespace {

/// What the window shows, unless the Runtime is new.
struct WindowPicture {
    std::optional<std::uint64_t> fingerprint;
};

}  // namespace

void Start() {
    EventSystem::Instance();
    RegisterRenderTypes(ComponentTypes::Instance());
    RegisterUiTypes();
    ComponentTypes::Instance().Add<AudioSource>();
}

void Step(float realSeconds) { World::Instance().Step(realSeconds); }

bool StepAndDraw(float realSeconds, const Rect& viewport, bool mustDraw) {
    bool drew = false;
    World::Instance().Step(realSeconds, [&] {
        std::optional<std::uint64_t>& shown = Runtime::Get<WindowPicture>().fingerprint;
        const std::uint64_t now = Rendering::WindowFingerprint(viewport);
        if (now == shown && !mustDraw) return;
        Rendering::DrawToWindow(viewport);
        shown = now;
        drew = true;
    });
    return drew;
}

}  // namespace Vorn::Engine
