/*
 * Keeps a few shared values in one struct held by Runtime, behind plain getters and setters. The
 * stage index and its preset belong together and change only through SetCurrentStageIndex.
 */
#include "data/GlobalValueUtility.h"

#include "data/tables/lookups/StageUtility.h"

namespace Vorn::GlobalValueUtility {
namespace {

struct GlobalValues {
    bool showInstanceMessage = true;
    bool _isMissionState = false;
    int _currentStageIndexIndex = 0;
    Asset<StagePresetScriptableObject> currentStagePresetData;
    int currentMissionIndex = 0;
    int pushRewardIndex = -1;
};

GlobalValues& Values() { return Runtime::Get<GlobalValues>(); }

}  // namespace

bool ShowInstanceMessage() { return Values().showInstanceMessage; }
void SetShowInstanceMessage(bool show) { Values().showInstanceMessage = show; }

bool IsMissionState() { return Values()._isMissionState; }

void SetIsMissionState(bool isMissionState) {
    if (!isMissionState) {
        SetCurrentMissionIndex(0);
        // Uses the setter so that the preset changes along with the index; assigning 0 directly
        // would keep the data of the stage just left.
        SetCurrentStageIndex(0);
    }
    Values()._isMissionState = isMissionState;
}

int CurrentStageIndex() { return Values()._currentStageIndexIndex; }

void SetCurrentStageIndex(int stageIndex) {
    // Looked up before the index is stored, so a lookup that throws leaves both as they were.
    // Until the first call there is no preset, although the index already reads 0.
    Values().currentStagePresetData = StageUtility::GetStagePresetData(stageIndex);
    Values()._currentStageIndexIndex = stageIndex;
}

Asset<StagePresetScriptableObject> CurrentStagePresetData() { return Values().currentStagePresetData; }

int CurrentMissionIndex() { return Values().currentMissionIndex; }
void SetCurrentMissionIndex(int missionIndex) { Values().currentMissionIndex = missionIndex; }

int PushRewardIndex() { return Values().pushRewardIndex; }
void SetPushRewardIndex(int index) { Values().pushRewardIndex = index; }

}  // namespace Vorn::GlobalValueUtility
