#pragma once

namespace Vorn {

enum class CharacterScrollType { None, Plus, Character, MissionCharacter };

/// One card of the character list.
struct CharacterScrollInfo {
    bool operator==(const CharacterScrollInfo&) const = default;

    CharacterScrollType ScrollType{};
    int CharacterIndex = -1;  ///< A stored character's index, or a position in the stage's list.
};

}  // namespace Vorn
