/*
 * Fills a Runtime with the engine's singletons and component types, then runs frames by stepping
 * the World, with drawing passed into that step as a callback.
 */
#include "engine/loop/Engine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/input/EventSystem.h"

namespace Vorn::Engine {
void Start() {
    EventSystem::Instance();
    RegisterRenderTypes(ComponentTypes::Instance());
    RegisterUiTypes();
    ComponentTypes::Instance().Add<AudioSource>();
}

void Step(float realSeconds) { World::Instance().Step(realSeconds); }

bool StepAndDraw(float realSeconds, const Rect& viewport, bool mustDraw, bool keepsPixels) {
    bool drew = false;
    // Drawing happens inside the step; `drew` stays false if the step never calls back.
    World::Instance().Step(realSeconds, [&] { drew = Rendering::DrawToWindow(viewport, mustDraw, keepsPixels); });
    return drew;
}

}  // namespace Vorn::Engine
