#pragma once

#include <cstdint>

namespace Vorn {

/// An event is a pair of numbers: its family, and its place in the family.
enum class MAJOR : std::uint16_t { TUTORIAL };

/// The actions that the tutorial follows.
enum class TUTORIAL : std::uint16_t {
    ADD_CHARACTER,
    SELECT_HAIR,
    SELECT_DRESS,
    SAVE_CHARACTER,
    CONFIRM,
    CHARACTER_ADD
};

}  // namespace Vorn
