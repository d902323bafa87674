#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

/// How a line of music is written: bars between `|`, each shared evenly by its words. `-` holds and `.` rests.
namespace Vorn::Notation {

/// A word that sounds. Times are in bars.
struct Step {
    std::string word;
    double start;
    double length;
};

struct Line {
    std::vector<Step> steps;
    int bars = 0;
};

/// Throws DataError.
Line ReadLine(const Value& text);

/// The pieces between separators, without empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

/// The frequency of a name such as C4 (middle C), F#5 or Bb2; nothing for any other text.
std::optional<double> Hertz(std::string_view name);

}  // namespace Vorn::Notation
