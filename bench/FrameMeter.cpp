#include "bench/FrameMeter.h"

#include <utility>

#include "drive/SteppedGame.h"
#include "engine/render/Rendering.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/scene/World.h"

namespace Vorn {

FrameMeter::FrameMeter(SteppedGame& game) : _game(game) {
    _game.frameRunner = [this](float seconds) { Run(seconds); };
}

FrameMeter::~FrameMeter() { _game.frameRunner = nullptr; }

FrameMeter::Frames FrameMeter::Take() { return std::exchange(_frames, {}); }

void FrameMeter::Run(float seconds) {
    _pacer.WaitForFrame();
    const double glBefore = Gpu::Instance().SecondsInGl();
    const Stopwatch watch;
    World::Instance().Step(seconds, Rendering::DrawOffscreen);
    _reserve.TopUp();
    const double whole = watch.Milliseconds();
    _frames.whole.Add(whole);
    _frames.outsideGl.Add(whole - 1000 * (Gpu::Instance().SecondsInGl() - glBefore));
}

}  // namespace Vorn
