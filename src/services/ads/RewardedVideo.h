#pragma once

#include <string_view>

#include "engine/core/Signal.h"

/// Lets the player earn something by watching a video. When none can be shown she is told so in a message box.
/// No callback runs once `owner` is gone.
namespace Vorn::RewardedVideo {

/// Shows it at once. `unrewarded` runs when it was closed early or could not be shown.
void Show(const Tracked* owner, Action rewarded, Action unrewarded = {});

/// Asks first, with the description of `questionKey`. `accepted` runs when she agrees, ahead of the video.
void Offer(const Tracked* owner, std::string_view questionKey, Action rewarded, Action accepted = {});

}  // namespace Vorn::RewardedVideo
