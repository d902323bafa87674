/*
 * Turns gestures into touches on the shared Input, and steps the world one frame after each touch.
 * Taps, drags and flings are all built from the same three touches, so a gesture takes several
 * frames of world time.
 */
#include "support/Finger.h"

#include "engine/scene/World.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/input/Input.h"

namespace Vorn::Finger {
namespace {

void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Instance().Step(0.025F);
}

void Sweep(Vec2 from, Vec2 to) {
    constexpr int Steps = 5;
    Down(from);
    // Five equal moves, at 0.2, 0.4 and so on, the last exactly at the end point.
    for (int step = 1; step <= Steps; ++step) Move(glm::mix(from, to, static_cast<float>(step) / Steps));
}

}  // namespace

Vec2 CenterOf(const SceneObject& object) {
    return ScreenPoints::Bounds(object.RequireComponent<RectTransform>()).Center();
}

void Down(Vec2 point, int finger) {
    Input::Instance().TouchDown(finger, point);
    Frames(1);
}

void Move(Vec2 point, int finger) {
    Input::Instance().TouchMove(finger, point);
    Frames(1);
}

void Up(Vec2 point, int finger) {
    Input::Instance().TouchUp(finger, point);
    Frames(1);
}

void Tap(Vec2 point) {
    Down(point);
    Up(point);
}

void Tap(const SceneObject& object) { Tap(CenterOf(object)); }

void Drag(Vec2 from, Vec2 to) {
    Sweep(from, to);
    // Twelve frames, or 0.3 seconds, without movement.
    Frames(12);
    Up(to);
}

void Fling(Vec2 from, Vec2 to) {
    Sweep(from, to);
    Up(to);
}

}  // namespace Vorn::Finger
