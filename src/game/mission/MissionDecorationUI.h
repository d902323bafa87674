#pragma once

#include "data/saves/records/DecorationInfoData.h"
#include "framework/popups/PopUp.h"

namespace Vorn {

class MissionCompletePop;
class MissionMainPop;
class MissionTopUI;
class RectTransform;
class Text;

/// The screen on which a stage is played. The mission mode is on for as long as it is open.
class MissionDecorationUI final : public PopUp {
public:
    static void Describe(Type<MissionDecorationUI>& type);

    /// Opening sets her room aside for the stage, and closing brings it back, saved or not. Neither does anything when
    /// the screen is in that state already. A stage that is not in the table has no tag and lends nothing.
    void OpenPop(int missionIndex, int stageIndex);
    void ClosePop(bool openMissionMainPop);
    void ClosePopUp(bool /*isUnconditional*/ = false) override { OnClickCloseBtn(); }

    /// The bar with the tag and the buttons, and the frame around what will be posted.
    void SetTopUIEnable(bool enable) { _topUIGroup->SetActive(enable); }

    void OnClickCloseBtn();
    void OnClickNextBtn();

private:
    void CapturePost();

    Ref<Text> _tagText;
    Ref<MissionMainPop> _missionMainPop;
    Ref<MissionCompletePop> _missionCompletePop;
    Ref<RectTransform> _captureRectTransform;
    Ref<SceneObject> _topUIGroup;
    Ref<MissionTopUI> _missionTopUI;
    DecorationInfoData _room;  // Hers, while the stage has the screen.
};

}  // namespace Vorn
