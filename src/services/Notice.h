#pragma once

#include <string_view>

#include "data/saves/OffLineDataManager.h"
#include "engine/core/Signal.h"

/// What the game tells and asks the player in a message box. A `key` is one of the language table.
namespace Vorn::Notice {

void Tell(std::string_view key);
/// Neither answer runs once `owner` is gone.
void Ask(const Tracked* owner, std::string_view key, Action confirmed, Action cancelled = {});

/// Says that what she asked for could not be saved, in her language and no other. A `reason`, which is for whoever
/// helps her, goes to the log.
void SaveFailed(std::string_view reason = {});

/// OffLineDataManager::TryChange, which tells her when it fails.
template <class Record, class Change>
[[nodiscard]] bool TryChange(Change&& change) {
    const bool saved = OffLineDataManager::Instance().TryChange<Record>(std::forward<Change>(change));
    if (!saved) SaveFailed();
    return saved;
}

}  // namespace Vorn::Notice
