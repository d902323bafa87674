/*
 * Draws a length and an ease, starts the derived class's tween with them, and does so again on
 * completion until OnDisable cancels it.
 */
#include "framework/ui/random/RandomLoop.h"

#include "engine/core/Random.h"

namespace Vorn {

void RandomLoop::NextCycle() {
    const float seconds = Random::Range(_minTime, _maxTime);
    const Ease ease = _eases.empty() ? Ease::Linear : _eases[Random::Index(_eases.size())];
    _cycle = StartCycle(seconds).SetEase(ease).EndWith(this).OnComplete([this] { NextCycle(); });
}

}  // namespace Vorn
