#include "framework/ui/widgets/CommonTabToggle.h"

#include "framework/util/CommonUtility.h"

namespace Vorn::UI {

void CommonTabToggle::Describe(Type<CommonTabToggle>& type) {
    type.Base<SoundToggle>().Field("_frames", &CommonTabToggle::_frames);
}

void CommonTabToggle::OnCreate() {
    ValueChanged.Connect(this, &CommonTabToggle::Refresh);
    Refresh(IsOn());
}

void CommonTabToggle::Refresh(bool /*isOn*/) { CommonUtility::SetActive(_frames, IsOn()); }

void CommonTabToggle::OnEnable() {
    SoundToggle::OnEnable();
    StartTask(Settle());
}

// By the end of the frame the others that are shown with it have joined the group.
Task CommonTabToggle::Settle() {
    co_await EndOfFrame();
    if (isOnDefault) {
        SetOn(true);
    } else if (IsOn() && Group()) {
        Group()->NotifyToggleOn(*this);
    }
}

}  // namespace Vorn::UI
