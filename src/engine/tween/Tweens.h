#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Vorn {
class Image;
class Sprite;

enum class Axis { X, Y, Z };
}  // namespace Vorn

/// Makes tweens: linear, one pass, in game time until told otherwise. A tween belongs to its owner or target, runs
/// whether that is active or not, and ends silently when that is destroyed. Nothing is applied or called inside the
/// call: tweens are stepped after the updates, and their time counts from the frame in which they were made.
namespace Vorn::Tweens {

Tween Value(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Value(const Tracked* owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
Tween Value(const Tracked* owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

/// Calls `action` after `seconds`.
Tween Delay(const Tracked* owner, float seconds, Action action);

Tween Move(SceneObject& target, Vec3 to, float seconds);
Tween Move(SceneObject& target, Axis axis, float to, float seconds);
Tween LocalMove(SceneObject& target, Vec3 to, float seconds);
Tween LocalMove(SceneObject& target, Axis axis, float to, float seconds);
/// Along the Bezier curve of these local control points, from the first to the last.
Tween LocalPath(SceneObject& target, std::vector<Vec3> points, float seconds);
Tween Scale(SceneObject& target, Vec3 to, float seconds);
Tween Scale(SceneObject& target, Axis axis, float to, float seconds);

/// To these local Euler angles, each the short way round.
Tween LocalRotate(SceneObject& target, Vec3 toDegrees, float seconds);
/// By `degrees` about one of the target's own axes. Each pass goes on from the last, so Repeat() turns without end.
Tween Turn(SceneObject& target, Vec3 axis, float degrees, float seconds);

/// The target's colour as ObjectColor reads it, and the alpha of that.
Tween Tint(SceneObject& target, Color to, float seconds);
Tween Alpha(SceneObject& target, float to, float seconds);
/// The alpha of the target's CanvasGroup; nothing is applied without one.
Tween GroupAlpha(SceneObject& target, float to, float seconds);

/// Shows the frames one after another, over and over.
Tween FlipBook(Image& image, std::vector<std::shared_ptr<Sprite>> frames, float secondsPerFrame);

/// Cancels the tween with that Id, if it still runs.
void Cancel(std::uint64_t id);
/// Cancels every tween that `owner` owns or is the target of.
void CancelAll(const Tracked* owner);

}  // namespace Vorn::Tweens
