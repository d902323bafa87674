#pragma once

#include <string>
#include <string_view>

namespace Vorn {

constexpr size_t BakeHashLength = 32;

/// A 128-bit hash as hexadecimal digits.
std::string BakeHash(std::string_view bytes);

/// A hash of the source code of this tool and of the engine, made by the build.
std::string BakeToolHash();

}  // namespace Vorn
