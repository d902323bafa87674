#pragma once

#include "framework/behaviour/SceneSingleton.h"
#include "framework/popups/PopUp.h"

namespace Vorn {

class MissionBottomIconUI;
class MissionScrollController;
class MissionTopUI;
class ProfileUI;

/// The player's make-believe social page: her profile over a grid of her posts.
class MissionMainPop final : public SceneSingleton<MissionMainPop, PopUp> {
public:
    static void Describe(Type<MissionMainPop>& type);

    /// Neither does anything when the page is in that state already. Closing it opens the saved characters.
    void OpenPop();
    void ClosePop();
    void ClosePopUp(bool /*isUnconditional*/ = false) override { ClosePop(); }

    /// Redraws the posts in view and the profile.
    void RefreshMissionList();

private:
    void SetShown(bool shown);

    Ref<ProfileUI> _profileUI;
    Ref<MissionScrollController> _missionScrollController;
    Ref<MissionTopUI> _missionTopUI;
    Ref<MissionBottomIconUI> _missionBottomIconUI;
};

}  // namespace Vorn
