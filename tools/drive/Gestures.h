#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Vorn {
class SteppedGame;
}

/// What a hand does to a running game. Each goes through the Input and steps until the game has taken it in. Points are
/// screen points.
namespace Vorn::Gestures {

void Tap(SteppedGame& game, Vec2 point);
/// Comes to rest before it lifts, so a list stays where it was dragged to.
void Drag(SteppedGame& game, Vec2 from, Vec2 to);
/// Lifts at full speed.
void Fling(SteppedGame& game, Vec2 from, Vec2 to);
void PinchBy(SteppedGame& game, Vec2 point, float factor);
void TypeText(SteppedGame& game, std::string text);
void Back(SteppedGame& game);

}  // namespace Vorn::Gestures
