/*
 * Gathers helpers for deferred actions, object colours, activity and layers, curves, screen
 * measures, text and downloads. The deferred calls share one path: Defer wraps the action in a
 * coroutine and StartCoroutine hands it to the World, which runs it. The returned handle can stop
 * it, and it is empty when nothing was started.
 */
#include "framework/util/CommonUtility.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/tween/ObjectColor.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/util/ConstantUtility.h"
#include "framework/util/WaitSecond.h"

namespace Vorn::CommonUtility {

namespace {

// The action is taken by value so that it lives in the coroutine through the wait. Stopping the
// task before the wait ends means the action never runs.
Task RunAfter(Wait wait, Action action) {
    co_await wait;
    action();
}

TaskHandle Defer(Action action, Wait wait) {
    return action ? StartCoroutine(RunAfter(wait, std::move(action))) : TaskHandle();
}

Task Repeat(std::function<bool()> predicate, Wait wait, int count) {
    do {
        // The wait comes before the first call too. With a count of 3 the predicate is called at
        // most three times, as the count goes 3, 2, 1, 0; with 0 or less only a false result ends
        // the loop.
        co_await wait;
    } while (predicate() && (count <= 0 || --count > 0));
}

}  // namespace

TaskHandle StartCoroutine(Task task) { return task ? World::Instance().StartTask(std::move(task)) : TaskHandle(); }

TaskHandle Invoke(Action action, InvokeDelayType type) {
    switch (type) {
        case InvokeDelayType::NextFrame: return Defer(std::move(action), NextFrame());
        case InvokeDelayType::EndOfFrame: return Defer(std::move(action), EndOfFrame());
        case InvokeDelayType::FixedUpdate: return Defer(std::move(action), NextFixedStep());
    }
    // Reached only by a value outside the enum; the 0 selects the int overload, which runs the
    // action at once.
    return Invoke(std::move(action), 0);
}

TaskHandle Invoke(Action action, int skipFrame) {
    if (skipFrame > 0) return Defer(std::move(action), WaitFrames(skipFrame));
    if (action) action();
    return {};
}

TaskHandle InvokeDelay(Action action, float delay) { return Defer(std::move(action), WaitSecond::Get(delay)); }

TaskHandle InvokeDelayRepeat(std::function<bool()> predicate, float delay, int count) {
    return predicate ? StartCoroutine(Repeat(std::move(predicate), WaitSecond::Get(delay), count)) : TaskHandle();
}

void SetAlpha(SceneObject& object, float alpha) { ObjectColor::SetAlpha(object, alpha); }
void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
float GetAlpha(const SceneObject& object) { return ObjectColor::Get(object).a; }
void SetColor(SceneObject& object, Color color, std::string_view target) { ObjectColor::Set(object, color, target); }
Color GetColor(const SceneObject& object, std::string_view target) { return ObjectColor::Get(object, target); }

void SetActive(Ref<SceneObject> object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) SetActive(object, active);
}

void SetLayer(Ref<SceneObject> object, int layerIndex, bool child) {
    if (!object) return;
    object->SetLayer(layerIndex);
    if (!child) return;
    for (SceneObject* below : object->Children()) {
        // An inactive child is skipped together with everything below it, even objects that are
        // active themselves.
        if (below->IsActiveSelf()) SetLayer(below, layerIndex, true);
    }
}

int GetLayerIndex(std::string_view layerName) { return Layers::Index(layerName); }

void DestroyClearTag() {
    // Objects are gathered first and destroyed afterwards, so the walk never runs over a tree that
    // is being changed.
    std::vector<Ref<SceneObject>> tagged;
    for (const SceneObject* root : World::Instance().Roots()) {
        root->ForEach([&tagged](SceneObject& object) {
            if (object.Tag() == "ClearObject") tagged.emplace_back(&object);
        });
    }
    for (const Ref<SceneObject>& object : tagged) {
        // Destroying one object may take another on the list with it, whose reference then reads
        // as empty.
        if (object) object->Destroy();
    }
    Log::Info("<color=cyan>Destroy ClearObject {}</color>", tagged.size());
}

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1) { return (1 - t) * p0 + t * p1; }

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    // Blends the two legs and then blends the results: at t = 0.5 with 0, 10 and 0 on one axis,
    // the legs give 5 and 5, and the curve 5.
    return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 /*pivot*/, Vec3 angles) { return FromEuler(angles) * Vec3(point.x, 0, 0); }

// One dp is one pixel at 160 dots per inch, so 100 pixels at 320 are 50 dp.
float ConvertPixelsToDP(float pixels) { return pixels / (Screen::Instance().dotsPerInch / 160); }

float GetResolutionRatio() {
    const Vec2 size = Screen::Instance().size;
    // The base ratio is 720 / 1280 = 0.5625. A screen of 1536 by 2048 has 0.75 and gives about
    // 1.33; one of 1080 by 2400 has 0.45, which would give 0.8 and is raised to 1.
    return std::max(size.x / size.y / (ConstantUtility::SCREEN_BASE_WIDTH / ConstantUtility::SCREEN_BASE_HEIGHT), 1.0F);
}

std::string ReplaceEmoji(std::string_view text) {
    // In UTF-8 just these characters have a first byte of 0xF0 or more; the bytes that continue one are 10xxxxxx.
    std::string kept;
    bool dropping = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only a first byte decides, and its continuation bytes share its fate: in 41 F0 9F 98 80
        // 42 the middle four go and "AB" is left. Symbols of three bytes or fewer stay.
        if ((byte & 0xC0) != 0x80) dropping = byte >= 0xF0;
        if (!dropping) kept += c;
    }
    return kept;
}

void DeleteFile(const std::filesystem::path& path) { Files::Remove(path); }

// The path and callbacks are taken by value because the coroutine outlives the caller's arguments.
// Exactly one outcome is reported, and an empty callback is passed over.
Task DownloadString(std::string path, TextCallback doneCallback, TextCallback errorCallback) {
    const HttpRequest request(path);
    while (!request.IsDone()) co_await NextFrame();
    if (request.Failed()) {
        if (errorCallback) errorCallback(request.Error());
    } else if (doneCallback) {
        doneCallback(request.Body());
    }
}

}  // namespace Vorn::CommonUtility
