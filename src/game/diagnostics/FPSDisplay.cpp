/*
 * Smooths the real frame time on each update, while an endless task prints it once a second as
 * milliseconds and frames per second.
 */
#include "game/diagnostics/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "framework/util/WaitSecond.h"

namespace Vorn {

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
    type.Field("txt", &FPSDisplay::txt).Field("_keep", &FPSDisplay::_keep);
}

void FPSDisplay::OnInstanceCreated() {
    if (!_keep) Object().Destroy();
}

void FPSDisplay::OnEnable() {
    if (!_writing) _writing = StartTask(SetFPS());
}

// Closes a tenth of the gap to the newest frame: from 0.020 s, a frame of 0.030 s gives 0.021 s.
void FPSDisplay::OnUpdate() { deltaTime += (Time::RealDelta() - deltaTime) * 0.1F; }

Task FPSDisplay::SetFPS() {
    for (;;) {
        co_await WaitSecond::Get(1);
        if (txt) txt->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
    }
}

}  // namespace Vorn
