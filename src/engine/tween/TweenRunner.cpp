/*
 * Steps the tweens each time World signals Updated. Ended tweens leave the list only after the
 * loop, so callbacks may add or cancel tweens during it.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Vorn {

TweenRunner::TweenRunner() { World::Instance().Updated.Connect(this, &TweenRunner::Step); }

Tween TweenRunner::Add(TweenState tween) {
    tween.id = ++_lastId;
    tween.frameMade = Time::Frame();
    return Tween(_tweens.emplace_back(std::make_shared<TweenState>(std::move(tween))));
}

void TweenRunner::Step() {
    // Those that callbacks make now wait for the next frame, so a chain of instant tweens cannot hold this one up.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // This refers to the shared state, not to the vector's slot, so it stays valid when a
        // callback adds a tween and the vector grows.
        TweenState& tween = *_tweens[i];
        if (!tween.IsRunning() || (!tween.realTime && Time::Scale() == 0)) continue;
        const float elapsed = tween.realTime ? Time::RealDelta() : Time::Delta();
        try {
            // With 0 elapsed, a new tween without a delay still starts and shows its first value.
            tween.Advance(tween.frameMade == Time::Frame() ? 0 : elapsed);
        } catch (const std::exception& error) {
            tween.ended = true;
            const SceneObject* object = ObjectOf(tween.owner.Target());
            Log::Error("A tween{}: {}", object ? " on " + object->Path() : "", error.what());
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace Vorn
