#include "services/Notice.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "framework/ui/message/MessageBoxUtility.h"

namespace Vorn::Notice {

using LanguageUtility::GetDescription;

void Tell(std::string_view key) { MessageBoxUtility::MessageBoxConfirm(GetDescription(key)); }

void Ask(const Tracked* owner, std::string_view key, Action confirmed, Action cancelled) {
    MessageBoxUtility::MessageBoxConfirmCancel(GetDescription(key), OwnedBy(owner, std::move(confirmed)),
                                               cancelled ? OwnedBy(owner, std::move(cancelled)) : Action());
}

void SaveFailed(std::string_view reason) {
    std::string text = GetDescription("SAVE_FAILED");
    if (!reason.empty()) text.append("\n").append(reason);
    MessageBoxUtility::MessageBoxConfirm(std::move(text));
}

}  // namespace Vorn::Notice
