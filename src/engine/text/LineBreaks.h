#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vorn {

/// Whether a new line may start at a character.
enum class LineStart : std::uint8_t {
    Never,
    /// Inside a phrase of Japanese or Thai that is spaced into phrases, or inside a run of hiragana: taken only by a
    /// phrase too long for a line of its own.
    InPhrase,
    Allowed,
};

/// For each byte of a paragraph, whether a new line may start there.
std::vector<LineStart> LineBreaks(std::string_view paragraph);

}  // namespace Vorn
