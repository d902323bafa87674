#pragma once

#include "data/authored/StagePresetScriptableObject.h"

/// The few values that the main screen and the mission mode share for the length of a run.
namespace Vorn::GlobalValueUtility {

/// True until the one drag hint of this run has been shown.
bool ShowInstanceMessage();
void SetShowInstanceMessage(bool show);

bool IsMissionState();
/// Leaving the mission mode also sets the mission and the stage to 0.
void SetIsMissionState(bool isMissionState);

int CurrentStageIndex();
/// Also loads the stage's authored data.
void SetCurrentStageIndex(int stageIndex);
/// Null when the current stage has none.
Asset<StagePresetScriptableObject> CurrentStagePresetData();

int CurrentMissionIndex();
void SetCurrentMissionIndex(int missionIndex);

/// The reminder row whose reward was granted at this start, or -1.
int PushRewardIndex();
void SetPushRewardIndex(int index);

}  // namespace Vorn::GlobalValueUtility
