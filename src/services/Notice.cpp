/*
 * Looks a key up in the language table and shows the text in a message box, with one button or
 * two.
 */
#include "services/Notice.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Log.h"
#include "framework/ui/message/MessageBoxUtility.h"

namespace Vorn::Notice {

using LanguageUtility::GetDescription;

void Tell(std::string_view key) { MessageBoxUtility::MessageBoxConfirm(GetDescription(key)); }

void Ask(const Tracked* owner, std::string_view key, Action confirmed, Action cancelled) {
    // A missing `cancelled` goes on as an empty Action and is not wrapped.
    MessageBoxUtility::MessageBoxConfirmCancel(GetDescription(key), OwnedBy(owner, std::move(confirmed)),
                                               cancelled ? OwnedBy(owner, std::move(cancelled)) : Action());
}

void SaveFailed(std::string_view reason) {
    // The box shows the same text with or without a reason.
    if (!reason.empty()) Log::Warning("cannot save: {}", reason);
    MessageBoxUtility::MessageBoxConfirm(GetDescription("SAVE_FAILED"));
}

}  // namespace Vorn::Notice
