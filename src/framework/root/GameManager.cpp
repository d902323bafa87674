/*
 * Runs the application's start-up, then passes each frame's update, late update and fixed update
 * to the registered managers that implement the matching interface. Pausing sets the time scale to
 * 0 and tells the listeners, and the music follows because its pitch is set from that scale every
 * update.
 */
#include "framework/root/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/behaviour/InstanceSlot.h"
#include "framework/root/NetworkReachabilityState.h"
#include "framework/root/StartUpSteps.h"
#include "framework/scenes/SceneControllManager.h"
#include "framework/sound/SoundManager.h"

namespace Vorn {

namespace {

constexpr int FramesPerSecond = 40;

/// What the root made outlasts it, so asking while the application ends does not start another root.
template <class T>
T& MadeByRoot() {
    if (!Runtime::Find<T>()) GameManager::Instance();
    return Runtime::Get<T>();
}

}  // namespace

GameManager& GameManager::Instance() { return InstanceSlot<GameManager>::GetOrCreate("GameManager"); }
NetworkReachabilityState& GameManager::NetworkState() { return MadeByRoot<NetworkReachabilityState>(); }
SceneControllManager& GameManager::SceneCtr() { return MadeByRoot<SceneControllManager>(); }

void GameManager::OnCreate() {
    // A duplicate root stops here, so the start-up steps do not run a second time.
    if (!InstanceSlot<GameManager>::KeepOne(*this)) return;
    InitializeAwake();
    Device::Instance().SetKeepAwake(true);
    Time::SetTargetFrameRate(FramesPerSecond);
}

void GameManager::InitializeAwake() {
    // The poller's constructor registers itself through Instance(), so this must come after
    // KeepOne has accepted this root.
    Runtime::Get<NetworkReachabilityState>();
    Runtime::Get<SceneControllManager>();
    for (const Action& step : Runtime::Get<StartUpSteps>().steps) {
        // One step's failure must not keep a later one from loading the player's saves.
        try {
            step();
        } catch (const std::exception& error) {
            Log::Error("A start-up step failed: {}", error.what());
        }
    }
}

void GameManager::OnFixedUpdate() {
    _managers.ForEach<ManagerFixedUpdate>(std::mem_fn(&ManagerFixedUpdate::FixedUpdate));
}

void GameManager::OnUpdate() {
    // Summed as a double, because small deltas would lose precision against a large float total.
    _playtime += Time::Delta();
    _managers.ForEach<ManagerUpdate>(std::mem_fn(&ManagerUpdate::Update));

    const SoundManager& sound = SoundManager::Instance();
    for (AudioSource* music : {sound.GlobalBGM(), sound.GlobalInstrumentBGM()}) {
        if (music) music->SetPitch(Time::Scale());
    }
}

void GameManager::OnLateUpdate() { _managers.ForEach<ManagerLateUpdate>(std::mem_fn(&ManagerLateUpdate::LateUpdate)); }

void GameManager::Pause(bool tutorialPause) {
    // A repeated call changes nothing: Pause(true) during an ordinary pause leaves
    // IsTutorialPause() false.
    if (std::exchange(_isPause, true)) return;
    Time::SetScale(0);
    _isTutorialPause = tutorialPause;
    // The flags and the scale are set first, so listeners already see the paused state.
    _pauseListeners.ForEach<IPause>(std::mem_fn(&IPause::Pause));
}

void GameManager::UnPause() {
    if (!std::exchange(_isPause, false)) return;
    _isTutorialPause = false;
    // The scale becomes 1, whatever it was before the pause.
    Time::SetScale(1);
    _pauseListeners.ForEach<IUnPause>(std::mem_fn(&IUnPause::UnPause));
}

}  // namespace Vorn
