#pragma once

#include <string>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// Another app that the game recommends.
struct AppRecommendCSVData {
    static void Describe(Type<AppRecommendCSVData>& type);

    /// In the player's language.
    std::string AppName() const;
    const std::string& AppUrl() const { return _url_AOS; }

    int Index = 0;
    std::string _appNameDescriptionKey;
    std::string ThumbnailFileName;
    std::string _url_AOS;
    std::string _url_iOS;
    int RewardIndex = 0;
};

}  // namespace Vorn
