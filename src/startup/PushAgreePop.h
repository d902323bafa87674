#pragma once

#include "framework/behaviour/SceneSingleton.h"
#include "framework/popups/PopUp.h"

namespace Vorn {

/// Asks a new player whether she wants reminders. The login sequence waits for her answer, so nothing else closes it.
class PushAgreePop final : public SceneSingleton<PushAgreePop, PopUp> {
public:
    static void Describe(Type<PushAgreePop>& type);

    void OpenePop();
    void ClosePop() { CloseAndDeactivate(); }
    void ClosePopUp(bool /*isUnconditional*/) override {}

    void OnClickAgreeCheck();
    void OnClickAgree();

private:
    Ref<Image> _agreeCheckImage;
    bool _isAgreeCheck = true;
};

}  // namespace Vorn
