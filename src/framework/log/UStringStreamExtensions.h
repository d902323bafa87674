#pragma once

#include <iosfwd>

#include "framework/log/UString.h"

namespace Vorn::UStringStreamExtensions {

enum class Encoding { Utf8, Utf16 };

/// Writes the characters from `offset` up to position `length`, -1 meaning the text's end, in chunks of at most 1024
/// bytes. Utf16 is little-endian; in Utf8 half a surrogate pair becomes U+FFFD. Safe on any thread. Throws
/// std::out_of_range for a range outside the buffer.
void Write(std::ostream& stream, const UString& text, int offset = 0, int length = -1,
           Encoding encoding = Encoding::Utf8);

}  // namespace Vorn::UStringStreamExtensions
