#pragma once

#include "app/LaunchOptions.h"

/// The data folder of somebody who has played for years.
namespace Vorn::VeteranProfile {

constexpr int Characters = 30;
constexpr int Rooms = 10;
constexpr int Posts = 1000;

/// Plays the game to fill `options.dataFolder`, which must be empty. Every picture is a real capture; the posts' are
/// hard links to one for each room. Throws when it fails.
void Make(const LaunchOptions& options);

}  // namespace Vorn::VeteranProfile
