#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace Vorn {

/// How the game is to be started: what the flags say, or a test.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    bool isPlayersFolder = false;  ///< Nobody chose `dataFolder`, so it holds what a real player has made.
    std::filesystem::path picturesFolder;
    std::filesystem::path userConfig;  ///< It may be missing.
    std::optional<std::string> contentUrl;
    std::optional<Int2> screenSize;
    std::string locale;
    std::uint64_t seed = 0;
    std::optional<DateTime> now;  ///< Where a driver's clock starts.

    std::string firstScene = "Logo";
    /// Searched ahead of the game's own resources, the last one first.
    std::vector<std::filesystem::path> extraResources;
};

}  // namespace Vorn
