#pragma once

#include <string>
#include <string_view>

/// These know only ASCII, so they answer the same in every locale and leave the rest of UTF-8 alone.
namespace Vorn::TextExtensions {

std::string ToLower(std::string_view text);
/// Without the white space at its ends.
std::string_view Trim(std::string_view text);

}  // namespace Vorn::TextExtensions
