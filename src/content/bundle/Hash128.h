#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vorn {

/// Stands for one version of a bundle. All zero is no hash.
struct Hash128 {
    /// No hash for anything but 32 hexadecimal digits.
    static Hash128 Parse(std::string_view text);
    /// 32 digits in lower case.
    std::string ToString() const;

    bool IsValid() const { return *this != Hash128{}; }
    bool operator==(const Hash128&) const = default;

    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

}  // namespace Vorn
