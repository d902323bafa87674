#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// These know only ASCII, so they answer the same in every locale and leave the rest of UTF-8 alone.
namespace Vorn::TextExtensions {

std::string ToLower(std::string_view text);
/// Without the white space at its ends.
std::string_view Trim(std::string_view text);
/// The texts between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Turns each backslash followed by n into a line break, which a table's cell cannot hold.
std::string WithLineBreaks(std::string text);
/// The number with `separator` between its thousands.
std::string Grouped(std::int64_t number, std::string_view separator);

}  // namespace Vorn::TextExtensions
