#include "framework/log/UStringStreamExtensions.h"

#include <algorithm>
#include <ostream>

#include "framework/log/Spelling.h"

namespace Vorn::UStringStreamExtensions {

namespace {

constexpr int BufferBytes = 1024;

char* EncodeUtf16(std::u16string_view text, char* out) {
    for (const char16_t c : text) {
        *out++ = static_cast<char>(c & 0xFF);
        *out++ = static_cast<char>(c >> 8);
    }
    return out;
}

}  // namespace

void Write(std::ostream& stream, const UString& text, int offset, int length, Encoding encoding) {
    const int end = length == -1 ? text.Length() : length;
    if (offset < 0 || end > text.Capacity()) throw std::out_of_range("The range lies outside the text");
    const bool utf8 = encoding == Encoding::Utf8;
    const int longestChunk = BufferBytes / (utf8 ? 3 : 2);

    char buffer[BufferBytes];
    while (offset < end) {
        int count = std::min(longestChunk, end - offset);
        const bool splitsPair = offset + count < end && (text[offset + count - 1] & 0xFC00) == 0xD800;
        if (splitsPair) --count;
        const std::u16string_view chunk = text.UnsafeText().substr(offset, count);
        stream.write(buffer, (utf8 ? EncodeUtf8(chunk, +buffer) : EncodeUtf16(chunk, buffer)) - buffer);
        offset += count;
    }
}

}  // namespace Vorn::UStringStreamExtensions
