#pragma once

#include "engine/scene/SceneObject.h"

/// Real touches for tests: each goes through the Input and hit testing, and steps the world until it has been handled.
/// Points are screen pixels from the lower left corner.
namespace Vorn::Finger {

/// The middle of the object's rectangle on the screen.
Vec2 CenterOf(const SceneObject& object);

void Down(Vec2 point, int finger = 0);
void Move(Vec2 point, int finger = 0);
void Up(Vec2 point, int finger = 0);

void Tap(Vec2 point);
/// At its middle, whatever is in front of it there.
void Tap(const SceneObject& object);
/// Comes to rest before it lifts, so nothing coasts.
void Drag(Vec2 from, Vec2 to);
/// Lifts at full speed.
void Fling(Vec2 from, Vec2 to);

}  // namespace Vorn::Finger
