#pragma once

#include <string>

#include "engine/core/DateTime.h"

/// The game's fixed limits.
namespace Vorn::ConstantUtility {

/// The gap in sorting order between layered screens.
constexpr int LayerOrderDistance = 100;
/// The screen that the interface is laid out for.
constexpr float SCREEN_BASE_WIDTH = 720;
constexpr float SCREEN_BASE_HEIGHT = 1280;

constexpr int SAVE_CHARACTER_MAX_COUNT = 30;
/// From this many stored characters on, the save question has its video wording.
constexpr int AD_CHARACTER_COUNT = 5;
constexpr int DECORATION_MAX_COUNT = 10;
/// Rooms that can be saved without a rewarded video.
constexpr int DECORATION_SAVE_FREE_COUNT = 3;
constexpr int CUSTOM_BG_MAX = 2;
/// The side of the profile picture, in pixels.
constexpr int ProfileImageSize = 128;
/// Mission posts a day without a rewarded video.
constexpr int MISSION_CLEAR_MAX_COUNT = 3;

/// The login sequence's download time-out in seconds, and the fixed steps of its progress.
constexpr float LOGIN_TIMEOUT = 5;
constexpr int LOGIN_PROCESS = 6;

/// How long an acquired item counts as new.
constexpr TimeSpan AcquireCheckTime = TimeSpan::FromDays(1);
/// The counts at which the recommended-app popup and the ad-package popup may open.
constexpr int APP_RECOMMEND_CHECK_COUNT = 3;
constexpr int AD_PACKAGE_REWARD_CHARACTER_DECORATION_COUNT = 2;

/// The game's page in the store, from the configuration.
std::string Market_URL();

}  // namespace Vorn::ConstantUtility
