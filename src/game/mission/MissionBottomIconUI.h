#pragma once

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class AppearDisappearMoveObject;
class MissionDecorationUI;
class MissionDetailUI;
class MissionMainPop;
class ProfileChangePop;

/// The page's bottom bar: home, the next stage, and sharing the page.
class MissionBottomIconUI final : public CommonBehaviour {
public:
    static void Describe(Type<MissionBottomIconUI>& type);

    void SetEnbleUI(bool enable) { Object().SetActive(enable); }
    void AppearAction();
    void DisAppearAction();

    /// Keeps the sparkles around the stage button on for as long as a free stage is left today.
    void StartMissionOpenCheck();
    /// Starts the stage that she left unfinished, or else one that she has not posted lately.
    void SetMissionPop();
    void AllCloseMissionPop();

    void OnClcickHomeBtn();
    /// Past the day's free stages it asks for a video first.
    void OnClcickCurrentStageBtn();
    void OnClcickShareBtn();

private:
    void OnEnable() override { StartMissionOpenCheck(); }
    Task MissionOpenCheck();

    Ref<AppearDisappearMoveObject> _appearDisappearMoveObject;
    Ref<MissionMainPop> _missionMainPop;
    Ref<MissionDecorationUI> _missionDecorationUI;
    Ref<ProfileChangePop> _profilCahngePop;
    Ref<MissionDetailUI> _missionDetailUI;
    Ref<SceneObject> _missionOpenParticleGroup;

    bool _isDisableMissionOpenParticleGroup = false;  // The sparkles stay out of a shared picture.
    TaskHandle _openCheck;
};

}  // namespace Vorn
