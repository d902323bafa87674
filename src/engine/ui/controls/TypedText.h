#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What may be typed into a text field.
namespace Vorn::TypedText {

/// The most combining marks that one letter carries. A real script needs two or three (a Thai vowel and a tone mark,
/// a Vietnamese letter's two accents); forty would stack into a tower up the screen.
constexpr int MostMarksOnALetter = 3;

/// `typed` made fit to go between `before` and `after`: valid UTF-8 without control characters (a line break only in
/// `multiLine`, and tabs as spaces), at most `room` characters, and without the marks that would pile more than
/// MostMarksOnALetter on one letter. `before` and `after` are kept as they are.
std::string Fitted(std::string_view before, std::string_view typed, std::string_view after, bool multiLine,
                   std::size_t room);

}  // namespace Vorn::TypedText
