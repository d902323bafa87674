/*
 * Converts a hash to and from 32 hexadecimal digits, high half first.
 */
#include "content/bundle/Hash128.h"

#include <charconv>

#include <fmt/core.h>

namespace Vorn {
namespace {

constexpr std::size_t HalfDigits = 16;

bool ParseHalf(std::string_view digits, std::uint64_t& half) {
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no digit, so reaching the end proves all 16
    // good.
    return std::from_chars(digits.data(), end, half, 16).ptr == end;
}

}  // namespace

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 hash;
    const bool parsed = text.size() == 2 * HalfDigits && ParseHalf(text.substr(0, HalfDigits), hash.high) &&
                        ParseHalf(text.substr(HalfDigits), hash.low);
    // A bad second half would otherwise leave the high half filled.
    return parsed ? hash : Hash128{};
}

std::string Hash128::ToString() const { return fmt::format("{:016x}{:016x}", high, low); }

}  // namespace Vorn
