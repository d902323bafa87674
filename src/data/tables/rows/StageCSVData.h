/*
 * Describes a mission stage by its type, its tag and its object file.
 */
#pragma once

#include <string>

#include "engine/core/describe/Type.h"

namespace Vorn {

// VORN_ENUM repeats the values, so a new one goes into both lists.
enum class StageType { None, BG, Recommend, Free };
VORN_ENUM(StageType, None, BG, Recommend, Free)

/// A mission stage.
struct StageCSVData {
    static void Describe(Type<StageCSVData>& type);

    /// In the player's language.
    std::string Tag() const;

    int Index = 0;
    std::string ObjectFileFolder;
    std::string ObjectFileName;
    // Qualified, as the member takes the enum's name.
    Vorn::StageType StageType{};
    std::string _tagKey;
};

}  // namespace Vorn
