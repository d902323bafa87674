#pragma once

#include "framework/behaviour/SceneSingleton.h"
#include "framework/popups/PopUp.h"

namespace Vorn {

class MissionDetailScrollContoller;

/// The posts at full size, one below the other, laid over the page between its two bars.
class MissionDetailUI final : public SceneSingleton<MissionDetailUI, PopUp> {
public:
    static void Describe(Type<MissionDetailUI>& type);

    /// Opens at that post. Does nothing when it is open already.
    void OpenPop(int selectMissionIndex);
    void ClosePop() { Hide(); }
    void ClosePopUp(bool /*isUnconditional*/ = false) override { ClosePop(); }

    void OnClickBackBtn() { ClosePop(); }

private:
    Ref<MissionDetailScrollContoller> _missionDetailScrollController;
};

}  // namespace Vorn
