#pragma once

#include "engine/scene/Component.h"
#include "framework/root/BaseManager.h"
#include "framework/root/IPause.h"
#include "framework/util/RefList.h"

namespace Vorn {

class NetworkReachabilityState;
class SceneControllManager;

/// The application root: one persistent component that runs the StartUpSteps, drives the managers and keeps the pause.
/// A second one destroys its own object. In the first scene it stands ahead of the objects that ask for it.
class GameManager final : public Component {
public:
    /// Each of these three makes the root, on an object named "GameManager", when there is none yet.
    static GameManager& Instance();
    static NetworkReachabilityState& NetworkState();
    static SceneControllManager& SceneCtr();

    /// Managers are called in the order they were added. One added during a pass is called in that pass.
    void AddManagerInterface(BaseManager* manager) { _managers.Append(manager); }
    void RemoveManagerInterface(BaseManager* manager) { _managers.Remove(manager); }
    void AddPauseResumeInterface(IPauseResumeBase* listener) { _pauseListeners.Append(listener); }
    void RemovePauseResumeInterface(IPauseResumeBase* listener) { _pauseListeners.Remove(listener); }

    /// Stops game time, and the music with it. Does nothing when paused already.
    void Pause(bool tutorialPause = false);
    void UnPause();
    bool IsPause() const { return _isPause; }
    bool IsTutorialPause() const { return _isTutorialPause; }

    /// Seconds of game time since the root was created.
    float PlayTime() const { return static_cast<float>(_playtime); }

private:
    void OnCreate() override;
    void OnStart() override { InitializeStart(); }
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void InitializeAwake();
    void InitializeStart() {}

    RefList<BaseManager> _managers;
    RefList<IPauseResumeBase> _pauseListeners;
    bool _isPause = false;
    bool _isTutorialPause = false;
    double _playtime = 0;
};

}  // namespace Vorn
