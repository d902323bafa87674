#pragma once

#include <cstdint>
#include <string>

#include "engine/core/describe/Type.h"

namespace Vorn {

/// `Story` counts posts.
enum class SkinUnlockType { None, Story, Follower };
VORN_ENUM(SkinUnlockType, None, Story, Follower)

/// A look for the player's page, and what earns it.
struct SkinCSVData {
    static void Describe(Type<SkinCSVData>& type);

    /// In the player's language.
    std::string UnlockDescription() const;

    int Index = 0;
    SkinUnlockType UnlockType{};
    std::int64_t UnlockCount = 0;
    std::string SkinResourceName;
    std::string _unlockDescriptionKey;
};

}  // namespace Vorn
