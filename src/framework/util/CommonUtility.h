#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Task.h"

namespace Vorn {
class Graphic;
class SceneObject;

enum class InvokeDelayType { NextFrame, EndOfFrame, FixedUpdate };
}  // namespace Vorn

/// Small services that every part of the game uses.
namespace Vorn::CommonUtility {

// Deferred actions. They survive scene changes and whoever asked for them, so an action that uses a component is
// wrapped in OwnedBy. An empty action starts nothing.
TaskHandle StartCoroutine(Task task);
inline void StopCoroutine(TaskHandle handle) { handle.Stop(); }
inline void StopCoroutineAndInitialize(TaskHandle& handle) { handle.Stop(); }
TaskHandle Invoke(Action action, InvokeDelayType type = InvokeDelayType::NextFrame);
/// With 0 frames or fewer the action runs inside the call.
TaskHandle Invoke(Action action, int skipFrame);
/// After WaitSecond::Get(delay).
TaskHandle InvokeDelay(Action action, float delay = 0);
/// Waits and calls, over and over, until the predicate says false or was called `count` times, if that is above 0.
TaskHandle InvokeDelayRepeat(std::function<bool()> predicate, float delay = 0, int count = 0);

// The colour of an object's renderer, or else of its graphic. `target` names one of a renderer's colours.
void SetAlpha(SceneObject& object, float alpha);
void SetAlpha(Graphic& graphic, float alpha);
float GetAlpha(const SceneObject& object);
void SetColor(SceneObject& object, Color color, std::string_view target = {});
Color GetColor(const SceneObject& object, std::string_view target = {});

// These pass over an object that is missing.
void SetActive(Ref<SceneObject> object, bool active);
void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active);
/// With `child`, also for every active object below it.
void SetLayer(Ref<SceneObject> object, int layerIndex, bool child = false);
/// Throws DataError for a name that is no layer's.
int GetLayerIndex(std::string_view layerName);
/// Destroys every object tagged "ClearObject".
void DestroyClearTag();

/// A clamp in which `min` wins when it is above `max`.
template <class T>
constexpr T MinMax(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return std::max(min, std::min(max, value));
}
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1);
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);
/// (point.x, 0, 0) turned by the Euler angles. The pivot takes no part.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
float ConvertPixelsToDP(float pixels);
/// How much wider than the reference screen this one is; never below 1.
float GetResolutionRatio();

/// The text without its characters beyond the basic multilingual plane.
std::string ReplaceEmoji(std::string_view text);
void DeleteFile(const std::filesystem::path& path);

using TextCallback = std::function<void(const std::string&)>;
/// A task that fetches an address and calls back with the text, or with what went wrong.
Task DownloadString(std::string path, TextCallback doneCallback, TextCallback errorCallback);

}  // namespace Vorn::CommonUtility
