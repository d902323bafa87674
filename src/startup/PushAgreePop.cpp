/*
 * Runs the reminder question: a tick that the player can toggle, and one button that closes the
 * popup and stores the tick as her answer.
 */
#include "startup/PushAgreePop.h"

#include "data/OptionDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/overlay/TossMessage.h"
#include "framework/util/TimeUtility.h"

namespace Vorn {

void PushAgreePop::Describe(Type<PushAgreePop>& type) {
    type.Base<PopUp>()
        .Field("_agreeCheckImage", &PushAgreePop::_agreeCheckImage)
        .Field("_isAgreeCheck", &PushAgreePop::_isAgreeCheck)
        .Method("OnClickAgreeCheck", &PushAgreePop::OnClickAgreeCheck)
        .Method("OnClickAgree", &PushAgreePop::OnClickAgree);
}

void PushAgreePop::OpenePop() {
    // The image follows the field, which scene data may have set to something other than its
    // default.
    _agreeCheckImage->SetEnabled(_isAgreeCheck);
    Open();
}

void PushAgreePop::OnClickAgreeCheck() {
    _isAgreeCheck = !_isAgreeCheck;
    _agreeCheckImage->SetEnabled(_isAgreeCheck);
}

void PushAgreePop::OnClickAgree() {
    ClosePop();
    OptionDataManager::Instance().SetIsLocalPushState(_isAgreeCheck);
    // Set whether or not she ticked the box, since a refusal is an answer too.
    OptionDataManager::Instance().SetIsPushAgreePopState(true);
    // The message with the time confirms consent only, and is left out where the scene has no
    // TossMessage.
    if (!_isAgreeCheck || !TossMessage::Instance()) return;
    TossMessage::Instance()->SetTossMessage(LanguageUtility::GetDescriptionFormat(
        "MAIN_TERM_PUSH_TOAST_MESSAGE", TimeUtility::GetCurrentTime().ToString()));
}

}  // namespace Vorn
