#pragma once

#include <string>
#include <string_view>

namespace Vorn {

constexpr size_t BakeHashLength = 32;

/// A 128-bit hash as hexadecimal digits.
std::string BakeHash(std::string_view bytes);

}  // namespace Vorn
